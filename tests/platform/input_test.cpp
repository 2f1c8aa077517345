/*
 * Checks how swipes get their direction and listener, and how a camera turns world points into
 * screen points and back. Input::Current and Camera::Main are static questions answered from the
 * objects alive at that moment, so the order in which each test makes, disables and destroys
 * things decides the result. The camera tests change one condition at a time and ask again after
 * each change.
 */
#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/runtime.h"

using namespace plat;

TEST(Input, SwipeDirectionFollowsTheFinger) {
  struct Case {
    Vec3 to;
    std::string dir;
  };
  const Vec3 from{300, 600, 0};
  // Screen y grows downwards, so 600 to 480 is "N" and 600 to 720 is "S". The larger move picks
  // the axis: 120 across beats 20 down. A move of about 41 is too short and gives no direction, as
  // does none at all.
  for (auto c : {Case{{420, 620, 0}, "E"}, Case{{180, 590, 0}, "W"}, Case{{310, 480, 0}, "N"}, Case{{290, 720, 0}, "S"},
                 Case{{340, 610, 0}, ""}, Case{{300, 600, 0}, ""}})
    EXPECT_EQ(Input::SwipeDirectionOf(from, c.to), c.dir) << c.to.x << "," << c.to.y;
}

TEST(Input, NewestInputIsCurrentAndDeliversSwipes) {
  Input outer;
  std::vector<std::string> got;
  {
    // The block ends inner's life, after which outer must be current again.
    Input inner;
    EXPECT_EQ(&Input::Current(), &inner);
    inner.onSwipe = [&](const std::string& d) { got.push_back("inner " + d); };
    Input::Current().Swipe("E");
  }
  EXPECT_EQ(&Input::Current(), &outer);
  Input::Current().Swipe("W");  // no listener: nothing happens
  EXPECT_EQ(got, std::vector<std::string>{"inner E"});
}

TEST(Camera, MapsWorldToReferenceScreen) {
  // The orthographic size is half the view's height: 6.4 units cover 640 pixels, which makes 100
  // pixels a unit.
  CameraView view{{10.8f, 0, -10}, 6.4f};
  EXPECT_FLOAT_EQ(view.PixelsPerUnit(), 100.0f);
  struct Case {
    Vec3 world;
    Vec3 screen;
  };
  for (auto c :
       {Case{{10.8f, 0, 0}, {360, 640, 0}}, Case{{11.8f, 1, 0}, {460, 540, 0}}, Case{{7.2f, -6.4f, 0}, {0, 1280, 0}}}) {
    Vec3 s = view.WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3);
    Vec3 back = view.ScreenToWorldPoint(s);
    EXPECT_NEAR(back.x, c.world.x, 1e-4);
    EXPECT_NEAR(back.y, c.world.y, 1e-4);
  }
}

TEST(Camera, MainIsTheFirstActiveCameraAndFollowsItsObject) {
  Runtime rt;
  EXPECT_EQ(Camera::Main(), nullptr);
  // With no camera there is still a view to use, with this size as its default.
  EXPECT_FLOAT_EQ(Camera::MainView().orthographicSize, 6.4f);
  GameObject* off = rt.CreateObject("Off Camera");
  off->AddComponent<Camera>();
  off->SetActive(false);
  GameObject* rig = rt.CreateObject("Rig");
  // The camera sits at zero within its parent, so the centre of -10.8 below can only come from its
  // place in the world.
  rig->position = {-10.8f, 0, 0};
  GameObject* cam = rt.CreateObject("Main Camera", rig);
  auto* c = cam->AddComponent<Camera>();
  c->orthographicSize = 5;
  EXPECT_EQ(Camera::Main(), c);
  EXPECT_FLOAT_EQ(Camera::MainView().centre.x, -10.8f);
  EXPECT_FLOAT_EQ(Camera::MainView().orthographicSize, 5.0f);
}

// The kept cameras answer as a search of the scene would: first in the objects'
// order, on an active object, enabled, not being destroyed.
TEST(Camera, MainFollowsTheCamerasAsTheyComeAndGo) {
  Runtime rt;
  GameObject* first = rt.CreateObject("First");
  GameObject* second = rt.CreateObject("Second");
  auto* late = second->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), late);
  auto* early = first->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), early) << "the object first in the scene's order wins, not the first camera made";
  early->enabled = false;
  EXPECT_EQ(Camera::Main(), late);
  // Enabled again before its object is switched off, so the next answer depends on the object
  // alone.
  early->enabled = true;
  first->SetActive(false);
  EXPECT_EQ(Camera::Main(), late);
  rt.Destroy(second);
  EXPECT_EQ(Camera::Main(), nullptr) << "one being destroyed is not the main camera";
  // The step finishes the destruction begun above, and the main camera is then looked for among
  // what remains.
  rt.Step();
  first->SetActive(true);
  EXPECT_EQ(Camera::Main(), early);
  GameObject* rig = rt.CreateObject("Rig");
  GameObject* inner = rt.CreateObject("Inner", rig);
  auto* survivor = inner->AddComponent<Camera>();
  // The kept rig must still be searched once first, the only other object with a camera, is gone.
  rt.DontDestroyOnLoad(rig);
  rt.Destroy(first);
  rt.Step();
  EXPECT_EQ(Camera::Main(), survivor);
  rig->SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr) << "its parent is inactive";
  // A camera added under an inactive ancestor must not be picked up as it arrives.
  GameObject* loose = rt.CreateObject("Loose", inner);
  loose->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), nullptr);
}
