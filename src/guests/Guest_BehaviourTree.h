#pragma once
// A normal guest, from invitation to exit: walks in, chooses a service, takes
// a table, a chair or a place in the line, is served once somebody starts the
// service, pays by dropping items, sometimes visits the wig stand, and leaves.
#include <memory>
#include <string>
#include <vector>

#include "platform/coroutine.h"
#include "platform/object.h"
#include "guests/PathManager.h"

struct Data_Guest;
struct Data_Staff_Massage;
struct Data_Staff_Hair;
class Data_MassageTable;
class Data_Hair_Chair;

enum class Guest_State {
  None = 0,
  Waiting,
  Massage_Waiting,
  Massage_Prepared,
  Massage,
  Hair_Waiting,
  Hair_Prepared,
  Hair
};

class Guest_BehaviourTree : public plat::Behaviour {
 public:
  static constexpr int kTrashRefusalReport = 37;

  Guest_State GS = Guest_State::None;
  std::shared_ptr<Data_Guest> data_Guest;
  plat::GameObject* guest_sprite = nullptr;  // the body; steps move it between sorting layers
  plat::GameObject* guest_anim = nullptr;    // its animator bools "Massage" and "Hair" lay or seat the guest
  int promote_type = 0;                      // 0 invited, 2 brought by the marketing staff
  plat::GameObject* promote_Marker = nullptr;
  int prev_behaviour = 0;  // 0 invited, 1 took a table, 2 took a chair
  int max_move_salestand = 0;
  int cur_move_salestand = 0;
  std::string Guest_Size;  // "Tall" or "Small"
  bool isMassage = false;
  bool isHair = false;
  plat::GameObject* Target_Table = nullptr;
  int Table_Num = 0;
  plat::GameObject* Target_Chair = nullptr;
  std::shared_ptr<Data_Staff_Massage> InCharge_Staff_Massage;
  std::shared_ptr<Data_Staff_Hair> InCharge_Staff_Hair;
  int InCharge_Staff_Num = -1;
  std::vector<std::string> Guest_Anims;  // animator controllers by the kind's sprite number
  plat::GameObject* Angry = nullptr;
  plat::GameObject* m_Light = nullptr;
  bool auto_Delay = false;

  void Awake() override;
  void OnDisable() override;

  // Puts the body on a sorting layer and order, the promotion marker just under it.
  void Sort(const std::string& layer, int order);

  // Arrival and the choice of a place.
  void Invite_Guest();
  void Invite_Guest_Tutorial();
  void Get_GeustData();
  void Decide_Behaviour();
  void Decide_Behaviour_Tutorial();
  void Enter_Massage();
  void Enter_Hair();
  bool Check_Empty_Massage() const;
  bool Check_Empty_Hair() const;
  bool Check_Empty_Place();
  void Move_Massage();
  void Waiting_Massage();
  void Move_Hair();
  void Waiting_Hair();

  // Starting the service.
  void ReceiveService();
  void ReceiveService_Auto();
  void Get_Staff_Data();
  void Get_Staff_Data_Hair();
  void Change_Staff_Work(int work, int tired);
  void Change_Staff_Work_Hair(int work, int tired);
  void GetDictionary_Guest();

  // Payment, cancel and the ways out.
  void Complete_Massage();
  void Complete_Hair();
  void Cancled();
  void Cancled_Hair();
  void Drop_Massage_Apple();
  void Drop_Massage_Churu();
  void Drop_Hair_Apple();
  void Drop_Hair_Churu();
  void Drop_Hair_Wool();
  void Massage_OutPath();
  void Massage_Door_Exit();
  void Exit_Hair();
  void Hair_Door_Exit();
  void Enter_Salestand();
  void Behaviour_Move_Salestand();
  void Behaviour_Salestand();
  bool Check_Salestand() const;
  void Exit_Salestand();
  void Exit_Guest();

  // Whether the guest takes taps now.
  bool colliderEnabled() const { return collider_; }

 private:
  plat::Co Prepared_Massage();
  plat::Co Prepared_Hair();
  plat::Co Exit_Massage();
  plat::Co Completed_Hair();
  plat::Co Cancle_Massage();
  plat::Co Cancle_Hair();
  plat::Co Auto_Delay();

  void OnPress();
  void OnRelease();
  void OnPointerExit();
  void Set_Collider(bool on);
  void Dress(const std::string& size);
  void Show_Marker_By_Type();
  void Sort_Marker();
  void Walk(const PathManager::Routes* routes, int element, void (Guest_BehaviourTree::*next)(), double speed = 1,
            double delay = 0);

  void Start_Massage(bool byTap);
  void Start_Hair(bool byTap);
  void Refuse(const std::string& key, bool byTap);
  void Refuse_Trash_Massage();
  void Refuse_Trash_Hair();
  void Report_Start();
  void Report_Service();
  void Report_Cancel();
  static void Report(int id);
  static void Report_By_Chance(int id);
  static bool Trash();
  static void Message(const std::string& text);
  static std::string Text(const std::string& key);

  Data_MassageTable* Table() const;
  Data_Hair_Chair* Chair() const;
  int Apple_Multiplier() const;
  void Drop(const std::string& kind, int id, int value, const std::string& room, float scale, int order,
            plat::GameObject* anchor, float depth, int image_num);
  void Drop_Second_Apple(void (Guest_BehaviourTree::*drop)());

  bool collider_ = false;
};
