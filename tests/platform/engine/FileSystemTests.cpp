/*
 * Checks how the shared FileSystem turns a name into a path and then reads, writes, lists, renames
 * or removes what is there, and how Folder reads files through an open folder handle. The fixture
 * tests put real files under the TempPaths folders and compare what FileSystem reports with what
 * was written. FileSystem::shared() is one object that outlives a test, so a root changed in one
 * test would carry into the next unless put back. The path safety test needs no disk and runs
 * without the fixture.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <utility>

#include "engine/FileSystem.h"
#include "engine/Folder.h"
#include "support/TempPaths.h"

using engine::FileSystem;
using engine::Folder;

namespace {

// Members are built in the order written: oldAssets reads through files, so it must follow it, and
// it records the assets root in force once paths exists. TearDown runs before the members are
// destroyed, so the assets root is back in place before paths goes away.
class FileSystemTest : public ::testing::Test {
protected:
    FileSystem& files = FileSystem::shared();
    support::TempPaths paths;
    std::string oldAssets = files.assetsPath();
    void TearDown() override { files.setAssetsPath(oldAssets); }
};

TEST_F(FileSystemTest, RootsEndWithSlashAndPointAtTheTestFolders) {
    EXPECT_EQ(files.writablePath(), paths.writable());
    EXPECT_EQ(files.cachesPath(), paths.caches());
    // The closing slash matters because names are joined straight onto a root, as in
    // paths.writable() + "a.txt".
    EXPECT_EQ(files.writablePath().back(), '/');
    EXPECT_TRUE(files.searchPaths().empty());
}

TEST_F(FileSystemTest, ResolvesWritableBeforeCachesBeforeAssets) {
    std::string assets = paths.root() + "assets/";
    files.setAssetsPath(assets);
    // The text of each file names the root it lies in, so a read shows which root won. a.txt lies
    // in all three and the writable copy is taken; b.txt and c.txt lie in one each, so the lookup
    // has to go past the roots that lack them.
    paths.writeFile("assets/a.txt", "asset");
    paths.writeFile("caches/a.txt", "cache");
    paths.writeFile("assets/b.txt", "asset-b");
    paths.writeFile("caches/c.txt", "cache-c");
    paths.writeFile("writable/a.txt", "writable");

    EXPECT_EQ(files.readText("a.txt"), "writable");
    EXPECT_EQ(files.fullPath("a.txt"), paths.writable() + "a.txt");
    EXPECT_EQ(files.readText("b.txt"), "asset-b");
    EXPECT_EQ(files.fullPath("c.txt"), paths.caches() + "c.txt");
    // An empty result is the sign for "not found". An empty name gives the same and does not
    // resolve to a root folder.
    EXPECT_EQ(files.fullPath("missing.txt"), "");
    EXPECT_EQ(files.fullPath(""), "");
}

TEST_F(FileSystemTest, SearchPathsComeFirstAndMayBeEmptied) {
    files.setAssetsPath(paths.root() + "assets/");
    paths.writeFile("assets/image/x.png", "image-x");
    paths.writeFile("assets/x.png", "plain-x");
    paths.writeFile("writable/download/y.png", "downloaded");
    paths.writeFile("assets/image/y.png", "packaged");

    // Reading x.png before the search paths change means that a path remembered from this lookup
    // would make the later read of "image-x" fail.
    EXPECT_EQ(files.readText("x.png"), "plain-x");
    // An absolute entry is used as it is, while "image" is tried under the roots and so reaches
    // assets/image/. Both gain a closing slash. y.png exists under both entries, and the earlier
    // one, download, wins.
    files.setSearchPaths({paths.writable() + "download", "image"});
    EXPECT_EQ(files.searchPaths(), (std::vector<std::string>{paths.writable() + "download/", "image/"}));
    EXPECT_EQ(files.readText("x.png"), "image-x");
    EXPECT_EQ(files.readText("y.png"), "downloaded");

    files.setSearchPaths({});
    EXPECT_TRUE(files.searchPaths().empty());
    EXPECT_EQ(files.readText("x.png"), "plain-x");
    // With the list empty the bare roots are still searched, but y.png lies only in the download
    // and image subfolders, so it is no longer found.
    EXPECT_EQ(files.fullPath("y.png"), "");

    files.addSearchPath("image");
    files.addSearchPath("image");  // no duplicates
    EXPECT_EQ(files.searchPaths().size(), 1u);
}

TEST_F(FileSystemTest, AbsolutePathsAreUsedAsGiven) {
    std::string abs = paths.writeFile("elsewhere/f.txt", "abs");
    EXPECT_EQ(files.fullPath(abs), abs);
    EXPECT_EQ(files.readText(abs), "abs");
    // The folder elsewhere exists because writeFile made it above; writeText does not create
    // missing parent folders itself.
    ASSERT_TRUE(files.writeText(paths.root() + "elsewhere/g.txt", "written"));
    EXPECT_EQ(files.readText(paths.root() + "elsewhere/g.txt"), "written");
}

TEST_F(FileSystemTest, WritesReadsAppendsAndBytesRoundTrip) {
    EXPECT_TRUE(files.writeText("note.txt", "こんにちは"));
    EXPECT_EQ(files.readText("note.txt"), "こんにちは");
    EXPECT_TRUE(files.appendText("note.txt", "\nmore"));
    EXPECT_EQ(files.readText("note.txt"), "こんにちは\nmore");
    // Appending to a file that does not exist creates it.
    EXPECT_TRUE(files.appendText("fresh.log", "a"));
    EXPECT_EQ(files.readText("fresh.log"), "a");

    // Zeros inside and at the end would be lost if the length were taken from a terminator.
    std::vector<uint8_t> bytes{0, 1, 2, 255, 0};
    EXPECT_TRUE(files.writeBytes("blob.bin", bytes));
    EXPECT_EQ(files.readBytes("blob.bin"), bytes);
    EXPECT_TRUE(files.writeBytes("empty.bin", {}));
    // Starting with one element shows that reading an empty file clears the output. The bool tells
    // an empty file (true) from a missing one (false).
    std::vector<uint8_t> out{9};
    EXPECT_TRUE(files.readBytes("empty.bin", out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(files.readBytes("nothing.bin", out));

    // Rewriting leaves no temporary files behind.
    EXPECT_TRUE(files.writeText("note.txt", "short"));
    // The files were created in the order note, fresh, blob, empty, so this also holds the listing
    // to name order.
    EXPECT_EQ(files.listDirectory(paths.writable()),
              (std::vector<std::string>{"blob.bin", "empty.bin", "fresh.log", "note.txt"}));
}

TEST_F(FileSystemTest, WritingIntoAMissingFolderFailsWithoutLeavingAFile) {
    EXPECT_FALSE(files.writeText("no/such/folder/f.txt", "x"));
    EXPECT_FALSE(files.fileExists("no/such/folder/f.txt"));
    EXPECT_FALSE(files.writeText("", "x"));
}

TEST_F(FileSystemTest, DirectoriesAreMadeListedAndRemoved) {
    // Makes the missing parents a and a/b as well.
    EXPECT_TRUE(files.createDirectory("a/b/c"));
    EXPECT_TRUE(files.createDirectory("a/b/c"));  // already there
    EXPECT_TRUE(files.directoryExists("a/b/c"));
    EXPECT_FALSE(files.fileExists("a/b/c"));
    EXPECT_TRUE(files.writeText("a/b/file.txt", "x"));
    EXPECT_TRUE(files.fileExists("a/b/file.txt"));
    EXPECT_FALSE(files.directoryExists("a/b/file.txt"));
    // Folders are marked by a closing slash, and the listing goes one level deep.
    EXPECT_EQ(files.listDirectory("a/b"), (std::vector<std::string>{"c/", "file.txt"}));
    EXPECT_TRUE(files.listDirectory("nowhere").empty());

    EXPECT_FALSE(files.removeFile("a/b/c"));  // a folder is not a file
    EXPECT_TRUE(files.removeFile("a/b/file.txt"));
    EXPECT_FALSE(files.removeFile("a/b/file.txt"));
    EXPECT_FALSE(files.removeDirectory("a/b/missing"));
    // a still holds b/c at this point, so the removal has to take the whole tree.
    EXPECT_TRUE(files.removeDirectory("a"));
    EXPECT_FALSE(files.directoryExists("a"));
}

TEST_F(FileSystemTest, RenameMovesAndReplaces) {
    files.writeText("old.txt", "one");
    files.writeText("target.txt", "two");
    EXPECT_TRUE(files.renameFile("old.txt", "target.txt"));
    EXPECT_FALSE(files.fileExists("old.txt"));
    EXPECT_EQ(files.readText("target.txt"), "one");
    // The first rename took old.txt away, so there is no source left to move.
    EXPECT_FALSE(files.renameFile("old.txt", "x.txt"));
}

TEST_F(FileSystemTest, DefaultsComeFromTheEnvironment) {
    std::string old = files.writablePath();
    const char* oldWritable = std::getenv("MIVY_WRITABLE_PATH");
    const char* oldCaches = std::getenv("MIVY_CACHES_PATH");
    const char* oldAssetsEnv = std::getenv("MIVY_ASSETS_PATH");
    // Copied into strings before the first setenv, since changing the environment may invalidate
    // the pointers getenv returned. An empty string stands for a variable that was not set.
    std::string keepWritable = oldWritable ? oldWritable : "", keepCaches = oldCaches ? oldCaches : "",
                keepAssets = oldAssetsEnv ? oldAssetsEnv : "";
    setenv("MIVY_WRITABLE_PATH", (paths.root() + "env-w").c_str(), 1);
    setenv("MIVY_CACHES_PATH", (paths.root() + "env-c").c_str(), 1);
    setenv("MIVY_ASSETS_PATH", (paths.root() + "env-a").c_str(), 1);
    // The environment is read again here. The values set above have no closing slash, yet the
    // roots come back with one. Checks from here to the restores must stay non-fatal: an ASSERT
    // would return early and leave the changed variables to later tests.
    files.resetToDefaults();
    EXPECT_EQ(files.writablePath(), paths.root() + "env-w/");
    EXPECT_EQ(files.cachesPath(), paths.root() + "env-c/");
    EXPECT_EQ(files.assetsPath(), paths.root() + "env-a/");
    EXPECT_TRUE(files.directoryExists(paths.root() + "env-w"));  // made on first use

    unsetenv("MIVY_WRITABLE_PATH");
    std::string xdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    setenv("XDG_DATA_HOME", (paths.root() + "xdg").c_str(), 1);
    // With its own variable gone, the writable root falls back to a mivy folder below
    // XDG_DATA_HOME.
    files.resetToDefaults();
    EXPECT_EQ(files.writablePath(), paths.root() + "xdg/mivy/");

    auto restore = [](const char* name, const std::string& value) {
        if (value.empty()) unsetenv(name); else setenv(name, value.c_str(), 1);
    };
    restore("XDG_DATA_HOME", xdg);
    restore("MIVY_WRITABLE_PATH", keepWritable);
    restore("MIVY_CACHES_PATH", keepCaches);
    restore("MIVY_ASSETS_PATH", keepAssets);
    // Has to follow the restores, or the roots would be worked out from the temporary values
    // again.
    files.resetToDefaults();  // TempPaths puts its own roots back afterwards
}

TEST(FileSystemPaths, SafeRelativePaths) {
    struct Case { const char* name; bool safe; };
    // Two dots are refused when they form a whole path component, even in "a/..", which climbs no
    // higher than its start. Inside a longer name, as in "a..b" or "..a", they are ordinary
    // characters.
    const Case cases[] = {
        {"a.txt", true},        {"dir/a.txt", true},     {"a..b/c", true},   {"..a", true},
        {"", false},            {"/etc/passwd", false},  {"../x", false},    {"a/../../x", false},
        {"a/..", false},        {"..", false},           {"a\\b", false},
    };
    for (const auto& c : cases) EXPECT_EQ(FileSystem::isSafeRelativePath(c.name), c.safe) << c.name;
    // The length is given because building from the literal alone would stop at the NUL and test
    // just "a".
    EXPECT_FALSE(FileSystem::isSafeRelativePath(std::string("a\0b", 3)));
}

// A folder's files read by name: what the full-path read gives, the same refusals (a pipe must
// not block the read), nothing through a handle that holds no folder.
TEST_F(FileSystemTest, FolderReadsItsFilesByNameAndRefusesWhatIsNoRegularFile) {
    paths.writeFile("held/a.dat", "payload");
    paths.writeFile("held/empty.dat", "");
    paths.writeFile("held/sub/b.dat", "deeper");
    // Opening a pipe for reading normally waits for a writer. None ever comes here, so a plain
    // open would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((paths.root() + "held/pipe").c_str(), 0600), 0);
    Folder folder(paths.root() + "held/");
    ASSERT_TRUE(folder.isOpen());
    struct Case { const char* name; bool read; const char* text; };
    const Case cases[] = {
        {"a.dat", true, "payload"}, {"empty.dat", true, ""}, {"sub/b.dat", true, "deeper"},
        {"missing.dat", false, ""}, {"sub", false, ""},      {"pipe", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        // The old text must be gone after a refused read too, so a caller cannot mistake it for
        // file content.
        std::string out = "left over";
        EXPECT_EQ(folder.readText(c.name, out), c.read) << c.name;
        EXPECT_EQ(out, c.text) << c.name;
        std::string whole = "left over";
        // For the empty name this path is the folder held/ itself, which is refused like "sub".
        EXPECT_EQ(Folder::readFile(paths.root() + "held/" + c.name, whole), c.read) << c.name;
        EXPECT_EQ(whole, c.text) << c.name;
    }

    // The open folder passes to the new object; the old one stays usable but reports closed and
    // refuses reads.
    Folder moved(std::move(folder));
    std::string out;
    EXPECT_TRUE(moved.readText("a.dat", out));
    EXPECT_FALSE(folder.isOpen());
    EXPECT_FALSE(folder.readText("a.dat", out));
    EXPECT_FALSE(Folder(paths.root() + "no-such-folder/").isOpen());
    EXPECT_FALSE(Folder(paths.root() + "held/a.dat").isOpen());
    EXPECT_FALSE(Folder().readText("a.dat", out));
}

}  // namespace
