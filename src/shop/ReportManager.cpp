#include "shop/ReportManager.h"

#include <string>

#include "platform/log.h"

// Granting comes with the report issue; until then a request is only noted.
void ReportManager::Get_Report(int id) { plat::Log::Info("Get_Report " + std::to_string(id)); }
