/*
 * Runs the process-wide Settings object against files in a temporary folder. The tests load a
 * missing, an older generated, a hand-written or a malformed file, then read the values back
 * through the typed getters. Only a generated file is completed from the template and given key
 * files; one without that mark is read as it stands. Since load() replaces the values of the one
 * shared object, a value needed for a later comparison is copied out before the next load.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Settings.h"

namespace {

namespace fs = std::filesystem;
using engine::Settings;

// Loads other settings files for one test and puts the process's own back afterwards.
class SettingsTest : public ::testing::Test {
protected:
    // The path is noted before a test loads anything, as TearDown needs it to go back. Process id
    // and test name keep parallel runs out of each other's folder, and remove_all clears what an
    // aborted run with the same id left behind.
    void SetUp() override {
        original = Settings::shared().path();
        dir = fs::temp_directory_path() / ("mivy-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // Loaded before the folder goes, so the shared object does not stay on a deleted file.
        Settings::shared().load(original);
        fs::remove_all(dir);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // caller loads it. An existing file is overwritten.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

    std::string original;
    fs::path dir;
};

TEST_F(SettingsTest, AMissingFileBecomesADevelopmentFileWithItsOwnKeys) {
    std::string path = (dir / "settings.json").string();
    ASSERT_TRUE(Settings::shared().load(path));
    auto& s = Settings::shared();
    EXPECT_TRUE(fs::exists(path));
    // rfind with position 0 can only match at the start, so this is a prefix test that leaves the
    // port open.
    EXPECT_EQ(s.apiBaseUrl().rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_EQ(s.realtimePort(), 3333);
    EXPECT_EQ(s.aesKey("http").size(), 16u);
    EXPECT_EQ(s.aesKey("sort").size(), 16u);
    EXPECT_NE(s.aesKey("http"), s.aesKey("sort"));
    // Relative key paths are resolved against the folder of the settings file, not the working
    // directory.
    EXPECT_EQ(s.publicKeyFile(), (dir / "assets/other/public_key.der").string());
    EXPECT_GT(fs::file_size(s.publicKeyFile()), 200u);
    struct stat st {};
    ASSERT_EQ(::stat(s.privateKeyFile().c_str(), &st), 0);
    // 077 masks the group and other bits: mode 0600 leaves 0, while 0644 would leave 044.
    EXPECT_EQ(st.st_mode & 077, 0u) << "the private key is readable by its owner only";

    // A second machine gets other keys.
    std::string key = s.aesKey("http");
    // SetUp does not make the folder "other", so load() has to manage without it.
    std::string other = (dir / "other" / "settings.json").string();
    ASSERT_TRUE(s.load(other));
    EXPECT_NE(s.aesKey("http"), key);
}

TEST_F(SettingsTest, AMissingPublicKeyIsDerivedAgainFromThePrivateOne) {
    std::string path = (dir / "settings.json").string();
    ASSERT_TRUE(Settings::shared().load(path));
    std::string pub = Settings::shared().publicKeyFile();
    std::ifstream in(pub, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(pub);
    ASSERT_TRUE(Settings::shared().load(path));
    std::ifstream again(pub, std::ios::binary);
    std::string after((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    // Equal bytes show that the private key was kept: a new pair would have given a different
    // public key.
    EXPECT_EQ(after, before);
}

TEST_F(SettingsTest, AnOlderDevelopmentFileGainsTheNewSettingsAndKeepsItsOwn) {
    // Made before the template had the combo key and the maker's site; one value changed by hand.
    write("old.json", R"({"generated": true, "api": {"host": "127.0.0.1:9999"},
        "aesKeys": [{"role": "http", "length": 16, "key": "ABCDEFGHIJKLMNOP"}],
        "urls": {"officialSite": "http://mine.test/"},
        "keys": {"publicKey": "k/pub.der", "privateKey": "k/priv.pem"}})");
    const std::string path = (dir / "old.json").string();
    ASSERT_TRUE(Settings::shared().load(path));
    auto& s = Settings::shared();
    EXPECT_EQ(s.apiHost(), "127.0.0.1:9999");
    EXPECT_EQ(s.aesKey("http"), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(s.string("urls.officialSite"), "http://mine.test/");
    // Filling in works inside a section too: urls keeps its own officialSite and gains makerSite,
    // and the key list gains the combo role beside the existing http entry.
    EXPECT_FALSE(s.string("urls.makerSite").empty());
    const std::string combo = s.aesKey("combo");
    EXPECT_EQ(combo.size(), 16u);
    EXPECT_EQ(s.realtimePort(), 3333) << "a whole section the file lacked comes from the template";

    // Written back, so the local server reads the same keys, and not made again on the next load.
    ASSERT_TRUE(s.load(path));
    EXPECT_EQ(s.aesKey("combo"), combo);
    EXPECT_EQ(s.aesKey("http"), "ABCDEFGHIJKLMNOP");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u) << "the file holds keys";

    // A file the developer wrote (not generated) is read as it stands.
    write("own.json", R"({"api": {"host": "example.test:80"}})");
    ASSERT_TRUE(s.load((dir / "own.json").string()));
    EXPECT_EQ(s.aesKey("combo"), "");
}

TEST_F(SettingsTest, ReadsAreLenientAndKeysMustHaveTheirDeclaredLength) {
    // One flaw per reader: a timeout that is text, a key of 5 characters declared as 16, and a
    // list entry that is no object. None of them makes load() fail or spoils the valid sort key.
    write("s.json", R"({"api": {"host": "example.test:80", "timeout": "soon"},
        "realtime": {"port": 4000},
        "aesKeys": [{"role": "http", "length": 16, "key": "short"},
                    {"role": "sort", "length": 16, "key": "ABCDEFGHIJKLMNOP"}, 7],
        "keys": {"publicKey": "k/pub.der", "privateKey": "/abs/priv.pem"}})");
    ASSERT_TRUE(Settings::shared().load((dir / "s.json").string()));
    auto& s = Settings::shared();
    EXPECT_EQ(s.apiBaseUrl(), "http://example.test:80");
    EXPECT_EQ(s.realtimePort(), 4000);
    EXPECT_EQ(s.httpTimeoutSeconds(), 30) << "a timeout that is not a number keeps the default";
    EXPECT_EQ(s.aesKey("http"), "");
    EXPECT_EQ(s.aesKey("sort"), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(s.aesKey("unknown"), "");
    // api.host is a string, so the path cannot go deeper and the lookup yields the empty default.
    // Reading it as an integer likewise yields 0.
    EXPECT_EQ(s.string("api.host.deeper"), "");
    EXPECT_EQ(s.integer("api.host"), 0);
    EXPECT_FALSE(s.flag("missing"));
    EXPECT_EQ(s.productName(), "");
    EXPECT_EQ(s.publicKeyFile(), (dir / "k/pub.der").string());
    EXPECT_EQ(s.privateKeyFile(), "/abs/priv.pem");
    EXPECT_FALSE(fs::exists(dir / "k/pub.der")) << "keys are made only for a generated file";

    s.setApiHost("127.0.0.1:5000");
    s.setString("share.text", "遊ぼう");
    // The base URL follows the host as it is now, so a change made after loading shows at once.
    EXPECT_EQ(s.apiBaseUrl(), "http://127.0.0.1:5000");
    EXPECT_EQ(s.string("share.text"), "遊ぼう");
}

TEST_F(SettingsTest, AFileThatIsNotAJsonObjectIsRefusedAndTheOldValuesStay) {
    std::string host = Settings::shared().apiHost();
    // One text breaks off in the middle and the other is valid JSON with an array on top. Both
    // must be turned down before any current value is replaced.
    write("broken.json", "{\"api\": ");
    write("array.json", "[1, 2]");
    EXPECT_FALSE(Settings::shared().load((dir / "broken.json").string()));
    EXPECT_FALSE(Settings::shared().load((dir / "array.json").string()));
    EXPECT_EQ(Settings::shared().apiHost(), host);
}

TEST_F(SettingsTest, TheEnvironmentVariableChoosesTheFile) {
    const char* old = std::getenv("MIVY_SETTINGS");
    // Copied because setenv may invalidate the pointer from getenv. The pointer itself is still
    // tested below, which tells an unset variable from an empty one.
    std::string saved = old ? old : "";
    ::setenv("MIVY_SETTINGS", (dir / "chosen.json").c_str(), 1);
    // chosen.json is never written: locate() returns the path without needing the file.
    EXPECT_EQ(Settings::locate(), (dir / "chosen.json").string());
    if (old) ::setenv("MIVY_SETTINGS", saved.c_str(), 1);
    else ::unsetenv("MIVY_SETTINGS");
}

}  // namespace
