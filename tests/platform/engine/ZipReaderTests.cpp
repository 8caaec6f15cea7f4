/*
 * Writes real archives with minizip into a temporary folder and runs ZipReader over them. An
 * archive must open before its entries can be listed, read or extracted, and a failure returns
 * false with the reason in lastError. The tests place sizes and entry counts on either side of the
 * limits, and check that a refused extraction leaves no file behind.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include "engine/FileSystem.h"
#include "engine/ZipReader.h"
#include "support/TempPaths.h"

using engine::ZipReader;

namespace {

struct ZipEntry {
    std::string name;
    std::string data;
};

// Builds a real archive with minizip's writer.
void writeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    // A failed ASSERT returns from this helper alone, which is why it must return void; the
    // calling test carries on.
    ASSERT_NE(zf, nullptr);
    for (const auto& e : entries) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip64(zf, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                        Z_DEFAULT_COMPRESSION, 0),
                  ZIP_OK);
        // An entry without data is opened and closed with no write, which is how names ending in a
        // slash become folder entries.
        if (!e.data.empty()) {
            ASSERT_EQ(zipWriteInFileInZip(zf, e.data.data(), static_cast<unsigned>(e.data.size())), ZIP_OK);
        }
        zipCloseFileInZip(zf);
    }
    zipClose(zf, nullptr);
}

class ZipReaderTest : public ::testing::Test {
protected:
    support::TempPaths paths;
    engine::FileSystem& files = engine::FileSystem::shared();
};

TEST_F(ZipReaderTest, ListsAndReadsEntries) {
    std::string big(100000, 'x');
    writeZip(paths.writable() + "help.zip",
             {{"index.html", "<h1>ヘルプ</h1>"}, {"img/", ""}, {"img/a.png", "PNG"}, {"big.txt", big}});
    ZipReader zip;
    ASSERT_TRUE(zip.open("help.zip")) << zip.lastError();
    EXPECT_EQ(zip.entryNames(), (std::vector<std::string>{"index.html", "img/", "img/a.png", "big.txt"}));
    ASSERT_NE(zip.entry("img/"), nullptr);
    EXPECT_TRUE(zip.entry("img/")->isDirectory);
    // A run of one letter deflates to far less than 100000 bytes, so this holds only if size is
    // the unpacked length.
    EXPECT_EQ(zip.entry("big.txt")->size, big.size());

    std::vector<uint8_t> out;
    ASSERT_TRUE(zip.read("index.html", out, 1024));
    EXPECT_EQ(std::string(out.begin(), out.end()), "<h1>ヘルプ</h1>");
    ASSERT_TRUE(zip.read("big.txt", out, big.size()));
    EXPECT_EQ(out.size(), big.size());

    // One byte under the entry's size is refused, while the exact size passed above. The buffer is
    // emptied too, so the bytes of the earlier read cannot be taken for a result.
    EXPECT_FALSE(zip.read("big.txt", out, big.size() - 1));
    EXPECT_TRUE(out.empty());
    EXPECT_NE(zip.lastError().find("larger"), std::string::npos);
    EXPECT_FALSE(zip.read("nothing", out, 1024));
    EXPECT_FALSE(zip.hasEntry("nothing"));
}

TEST_F(ZipReaderTest, RefusesMissingAndBrokenArchives) {
    ZipReader zip;
    EXPECT_FALSE(zip.open("absent.zip"));
    EXPECT_NE(zip.lastError().find("not found"), std::string::npos);
    files.writeText("fake.zip", "this is not an archive");
    EXPECT_FALSE(zip.open("fake.zip"));
    EXPECT_FALSE(zip.isOpen());
}

TEST_F(ZipReaderTest, AnArchiveWithTooManyEntriesIsRefusedWhenItOpens) {
    // One over the limit of 4096, so 4097 entries are refused by open itself, before any is read.
    // Dropping the last one below leaves exactly 4096, which is accepted.
    std::vector<ZipEntry> entries(ZipReader::kMaxEntries + 1);
    for (size_t i = 0; i < entries.size(); ++i) entries[i].name = std::to_string(i);
    writeZip(paths.writable() + "many.zip", entries);
    ZipReader zip;
    EXPECT_FALSE(zip.open("many.zip"));
    EXPECT_NE(zip.lastError().find("more than 4096 entries"), std::string::npos) << zip.lastError();
    EXPECT_FALSE(zip.isOpen());
    entries.pop_back();
    writeZip(paths.writable() + "enough.zip", entries);
    ASSERT_TRUE(zip.open("enough.zip")) << zip.lastError();
    EXPECT_EQ(zip.entries().size(), ZipReader::kMaxEntries);
}

TEST_F(ZipReaderTest, ExtractsIntoAFolder) {
    writeZip(paths.writable() + "pack.zip", {{"a.txt", "A"}, {"sub/b.txt", "B"}, {"empty/", ""}});
    ZipReader zip;
    ASSERT_TRUE(zip.open(paths.writable() + "pack.zip"));
    // The limits are 1024 bytes for one entry and 4096 for all of them. The folder sub has no
    // entry of its own, so extraction has to make it for b.txt.
    ASSERT_TRUE(zip.extractAll("out", 1024, 4096)) << zip.lastError();
    EXPECT_EQ(files.readText("out/a.txt"), "A");
    EXPECT_EQ(files.readText("out/sub/b.txt"), "B");
    EXPECT_TRUE(files.directoryExists("out/empty"));
}

TEST_F(ZipReaderTest, ExtractionRefusesUnsafeNamesAndOversizeArchivesBeforeWriting) {
    struct Case { std::vector<ZipEntry> entries; uint64_t maxEntry, maxTotal; const char* reason; };
    // The harmless ok.txt comes first in each archive, so finding it absent afterwards shows that
    // the whole list is checked before the first write. In the last case both entries pass the
    // limit of 1024 for one, but 600 + 600 = 1200 is over the total of 1000. In the third, the
    // name enters a and then climbs two levels, ending above the destination.
    const Case cases[] = {
        {{{"ok.txt", "fine"}, {"../escape.txt", "bad"}}, 1024, 4096, "unsafe"},
        {{{"ok.txt", "fine"}, {"/tmp/abs.txt", "bad"}}, 1024, 4096, "unsafe"},
        {{{"ok.txt", "fine"}, {"a/../../b.txt", "bad"}}, 1024, 4096, "unsafe"},
        {{{"ok.txt", "fine"}, {"big.txt", std::string(2000, 'b')}}, 1024, 1 << 20, "too large"},
        {{{"ok.txt", std::string(600, 'a')}, {"ok2.txt", std::string(600, 'b')}}, 1024, 1000, "larger than"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case has its own archive and destination, so a file left by one cannot affect the
        // check of another.
        std::string name = "case" + std::to_string(n++) + ".zip";
        writeZip(paths.writable() + name, c.entries);
        ZipReader zip;
        ASSERT_TRUE(zip.open(name));
        EXPECT_FALSE(zip.extractAll("dest" + name, c.maxEntry, c.maxTotal)) << name;
        EXPECT_NE(zip.lastError().find(c.reason), std::string::npos) << zip.lastError();
        EXPECT_FALSE(files.fileExists("dest" + name + "/ok.txt")) << name;
    }
    EXPECT_FALSE(files.fileExists(paths.root() + "escape.txt"));
}

}  // namespace
