#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <httplib.h>
#include <rapidjson/document.h>

#include "SignedClient.h"
#include "java/Crypto.h"
#include "support/LocalServer.h"

namespace {

namespace fs = std::filesystem;

class ResourceServer : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = fs::temp_directory_path() / ("mivy-resources-" + std::to_string(::getpid()));
        fs::create_directories(dataDir / "resources/files/sound");
        std::ofstream(dataDir / "resources/manifest.json")
            << R"({"manifestName": "main_v1", "storagePath": "caches://res", "compressed": ["sound/bank.zip"]})";
        std::ofstream(dataDir / "resources/files/a.png") << "png bytes";
        std::ofstream(dataDir / "resources/files/sound/bank.zip") << "zip bytes";
        server = std::make_unique<support::LocalServer>(support::LocalServer::Options{false, dataDir.string()});
        ASSERT_TRUE(server->start()) << server->error();
        client = std::make_unique<SignedClient>(server->port());
    }
    void TearDown() override {
        server.reset();
        fs::remove_all(dataDir);
    }

    fs::path dataDir;
    std::unique_ptr<support::LocalServer> server;
    std::unique_ptr<SignedClient> client;
};

TEST_F(ResourceServer, TheManifestListsEveryFileWithItsDigest) {
    auto reply = client->postJson("/resources/get_manifest.php", SignedClient::commonParameters());
    ASSERT_EQ(reply.status, 200);
    rapidjson::Document m;
    m.Parse(reply.body.c_str());
    ASSERT_TRUE(m.IsObject()) << reply.body;
    EXPECT_STREQ(m["manifestName"].GetString(), "main_v1");
    EXPECT_STREQ(m["storagePath"].GetString(), "caches://res");
    EXPECT_EQ(std::string(m["requestURL"].GetString()), server->baseUrl() + "/resources/get_file.php");
    const auto& assets = m["assets"];
    ASSERT_EQ(assets.MemberCount(), 2u);
    EXPECT_EQ(std::string(assets["a.png"]["digest"].GetString()), java::Crypto::md5Hex("png bytes"));
    EXPECT_FALSE(assets["a.png"].HasMember("compressed"));
    EXPECT_TRUE(assets["sound/bank.zip"]["compressed"].GetBool());
}

TEST_F(ResourceServer, AnUnsignedManifestRequestIsRefused) {
    auto reply = client->post("/resources/get_manifest.php", "data=%7B%7D");
    EXPECT_EQ(reply.status, 403);
}

TEST_F(ResourceServer, FilesAreServedByNameAndOnlyFromTheirFolder) {
    httplib::Client http("127.0.0.1", server->port());
    auto ok = http.Get("/resources/get_file.php?dl_name=sound%2Fbank.zip&dl_digest=x");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(ok->body, "zip bytes");
    for (const char* name : {"..%2Fmanifest.json", "%2Fetc%2Fpasswd", "sound%2F..%2F..%2Fmanifest.json", "missing"}) {
        auto res = http.Get((std::string("/resources/get_file.php?dl_digest=x&dl_name=") + name).c_str());
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 404) << name;
    }
}

}  // namespace
