#pragma once

#include <string>
#include <vector>

#include "data/DataTestSupport.h"

namespace startuptest {

constexpr const char* kRegist = "/user/regist_conf.php";
using datatest::kMaster;
constexpr const char* kIni = "/ini/get_ini_data_v2.php";
constexpr const char* kUser = "/user/get_user_data_v2.php";
constexpr const char* kUpdateCheck = "/user/update_check.php";
constexpr const char* kManifest = "/resources/get_manifest.php";

// A test of the start-up services against the local server: the services installed as at launch,
// a fresh registration, data coordinator and API client, and a screen for the covers and popups.
class StartupTest : public datatest::ServerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The paths the server received, in order, without the manifest (sent beside the queue).
    std::vector<std::string> apiOrder();
    // Steps until every queued request has been answered and the loads are over.
    bool stepUntilLoaded();
    // The account file's content, "" when there is none.
    std::string accountFile() const;
    // A device that registered before: its account file holds the uuid.
    void writeAccountFile(const std::string& uuid) const;
};

}  // namespace startuptest
