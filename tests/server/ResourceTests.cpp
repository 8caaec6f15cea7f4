/*
 * Checks how resource files reach the game: a manifest lists them with their digests, and a second
 * path serves their bytes by name. The fixture's tests run on a small folder written for each
 * test, so names, digests and flags are known exactly. The later tests use the server's own data:
 * one builds it again with the Python tool and compares bytes, the other follows the help archive
 * from manifest to download.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <httplib.h>
#include <rapidjson/document.h>

#include "SignedClient.h"
#include "java/Crypto.h"
#include "support/LocalServer.h"

namespace {

namespace fs = std::filesystem;

class ResourceServer : public ::testing::Test {
protected:
    // The folder is complete before the server starts on it. Each ofstream is a temporary, closed
    // and flushed at the end of its statement, so no file is left half written. The process id in
    // the name keeps test processes running side by side out of each other's folder.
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
    // The server goes first, so its folder is not removed while it still runs.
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
    // The manifest is the whole body, not a result wrapped with a code as in the game's other
    // replies, so it is parsed directly.
    m.Parse(reply.body.c_str());
    ASSERT_TRUE(m.IsObject()) << reply.body;
    EXPECT_STREQ(m["manifestName"].GetString(), "main_v1");
    EXPECT_STREQ(m["storagePath"].GetString(), "caches://res");
    // The manifest.json written in SetUp has neither requestURL nor assets: the server adds its
    // own address and the files it finds.
    EXPECT_EQ(std::string(m["requestURL"].GetString()), server->baseUrl() + "/resources/get_file.php");
    const auto& assets = m["assets"];
    ASSERT_EQ(assets.MemberCount(), 2u);
    EXPECT_EQ(std::string(assets["a.png"]["digest"].GetString()), java::Crypto::md5Hex("png bytes"));
    // The source's compressed list becomes a flag on each asset it names; the others have no such
    // member at all, rather than false.
    EXPECT_FALSE(assets["a.png"].HasMember("compressed"));
    EXPECT_TRUE(assets["sound/bank.zip"]["compressed"].GetBool());
}

TEST_F(ResourceServer, AnUnsignedManifestRequestIsRefused) {
    // The form holds only an empty JSON object and no digest. The refusal is the HTTP status
    // itself.
    auto reply = client->post("/resources/get_manifest.php", "data=%7B%7D");
    EXPECT_EQ(reply.status, 403);
}

TEST_F(ResourceServer, FilesAreServedByNameAndOnlyFromTheirFolder) {
    httplib::Client http("127.0.0.1", server->port());
    auto ok = http.Get("/resources/get_file.php?dl_name=sound%2Fbank.zip&dl_digest=x");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(ok->body, "zip bytes");
    // Decoded, the first name is ../manifest.json, a file that does exist one level above files,
    // and the third climbs to the same one through sound. Their 404 therefore shows the folder's
    // limit, not an absent file; only "missing" is a plain unknown name.
    for (const char* name : {"..%2Fmanifest.json", "%2Fetc%2Fpasswd", "sound%2F..%2F..%2Fmanifest.json", "missing"}) {
        auto res = http.Get((std::string("/resources/get_file.php?dl_digest=x&dl_name=") + name).c_str());
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 404) << name;
    }
}

}  // namespace

namespace {

// The resources the server's own data folder serves are what tools/make_resources.py builds from
// the tree: a copy of the sources built again gives the committed bytes.
TEST(ResourceTool, TheToolBuildsTheCommittedResourcesAgain) {
    const fs::path source(MIVY_SERVER_DATA_DIR);
    const fs::path copy = fs::temp_directory_path() / ("mivy-resource-tool-" + std::to_string(::getpid()));
    fs::create_directories(copy / "help");
    // Only the sources are copied, so whatever stands under the copy's resources later was built
    // by the tool. The help folder is made first because fs::copy creates just the last level.
    fs::copy(source / "help" / "src", copy / "help" / "src", fs::copy_options::recursive);
    const std::string command = "python3 -B '" + (source / ".." / ".." / "tools" / "make_resources.py").string() +
                                "' --data '" + copy.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const char* file : {"manifest.json", "files/help.zip"}) {
        SCOPED_TRACE(file);
        std::ifstream built(copy / "resources" / file, std::ios::binary);
        std::ifstream committed(source / "resources" / file, std::ios::binary);
        const std::string builtBytes((std::istreambuf_iterator<char>(built)), std::istreambuf_iterator<char>());
        const std::string committedBytes((std::istreambuf_iterator<char>(committed)), std::istreambuf_iterator<char>());
        // A file that cannot be opened reads as empty, and two empty strings would compare equal.
        EXPECT_FALSE(committedBytes.empty());
        EXPECT_EQ(builtBytes, committedBytes);
    }
    fs::remove_all(copy);
}

// The game's start road fetches what this manifest lists into its caches folder, where Help reads
// its archive.
TEST(ResourceDownload, TheServersOwnManifestListsTheHelpArchiveForTheCachesFolder) {
    support::LocalServer server;
    ASSERT_TRUE(server.start()) << server.error();
    SignedClient client(server.port());
    auto reply = client.postJson("/resources/get_manifest.php", SignedClient::commonParameters());
    rapidjson::Document manifest;
    manifest.Parse(reply.body.c_str());
    ASSERT_TRUE(manifest.IsObject()) << reply.body;
    EXPECT_STREQ(manifest["storagePath"].GetString(), "caches://");
    ASSERT_TRUE(manifest["assets"].HasMember("help.zip"));
    EXPECT_FALSE(manifest["assets"]["help.zip"].HasMember("compressed")) << "read whole, not unpacked";
    httplib::Client http("127.0.0.1", server.port());
    auto file = http.Get("/resources/get_file.php?dl_name=help.zip");
    ASSERT_TRUE(file);
    // The digest is checked against the bytes really served, which ties the manifest to the
    // download.
    EXPECT_EQ(std::string(manifest["assets"]["help.zip"]["digest"].GetString()), java::Crypto::md5Hex(file->body));
    // Zip archives start with the letters PK.
    EXPECT_EQ(file->body.substr(0, 2), "PK");
}

}  // namespace
