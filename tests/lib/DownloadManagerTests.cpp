/*
 * Drives the download manager end to end against a local HTTP server that serves a temporary
 * folder. A manager asks for a manifest, compares it with the digests in a SQLite database and
 * with the stored files, and fetches what differs. Tests put files in the folder and script
 * special replies before a manager starts, then wait for its manifest callback and for its
 * transfers to settle. Results are read from outside the manager as well: bytes on disk, database
 * rows and the server's request log. One server serves the whole suite, so the fixture resets it
 * and the folder before each test.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "engine/Director.h"
#include "engine/MainThread.h"
#include "engine/network/HttpClient.h"
#include "java/QfnDownloader.h"
#include "lib/DownloadManager.h"
#include "lib/FileUtils.h"
#include "lib/HTTPHelperEx.h"
#include "lib/Hash.h"
#include "lib/JSON.h"
#include "support/EngineFixture.h"
#include "support/LocalServer.h"
#include "support/TempPaths.h"
#include "support/Workers.h"

namespace {

namespace fs = std::filesystem;
using qfn::DownloadManager;
using qfn::Downloader;

// "f<i>": the numbered files of the queue tests.
std::string numbered(int i) {
    // Names differ only after the first character, so a test can get the number back with
    // substr(1): "f3" gives "3".
    std::string name = "f";
    name += std::to_string(i);
    return name;
}

// Creates the missing parent folders first, since opening a stream does not. The temporary stream
// is closed at the end of its statement, so the bytes are in the file on return, and an existing
// file is replaced rather than appended to.
void writeAll(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Builds a zip archive at scratch, returns its bytes and removes the file again. Entry names are
// written just as given, which lets a test include folders or names with "..".
std::string zipOf(const fs::path& scratch, const std::vector<std::pair<std::string, std::string>>& entries) {
    zipFile zf = zipOpen64(scratch.c_str(), APPEND_STATUS_CREATE);
    // A non-fatal check, because the fatal ASSERT macros return without a value and cannot stand
    // in a function that returns a string.
    EXPECT_NE(zf, nullptr);
    for (const auto& [name, data] : entries) {
        zip_fileinfo info{};
        zipOpenNewFileInZip64(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, 0);
        // An entry without data is still opened and closed, so a name such as "img/" ends up in
        // the archive as a folder entry.
        if (!data.empty()) zipWriteInFileInZip(zf, data.data(), static_cast<unsigned>(data.size()));
        zipCloseFileInZip(zf);
    }
    // Closing writes the archive's central directory, so the bytes may only be read after this.
    zipClose(zf, nullptr);
    std::string bytes = support::TempPaths::readFile(scratch);
    fs::remove(scratch);
    return bytes;
}

// A scripted reply of the server: status 200 with this body as it stands.
std::string rawReply(const std::string& body) {
    // The body becomes a string inside the script's own JSON. Encoding it escapes quotes and
    // control characters, so a manifest that is itself JSON arrives at the server unchanged.
    return qfn::JSON::encode(engine::ValueMap{{"raw", engine::Value(body)}});
}

using support::waitForWorkers;

// The records of one manifest table, name -> digest; empty when the database or table is missing.
std::map<std::string, std::string> records(const std::string& table = "resources") {
    std::map<std::string, std::string> rows;
    // Opened read-only, so that checking the records cannot create a database the manager did not
    // make.
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(DownloadManager::Manifest::getDatabasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        std::string quoted;
        // Doubles each quote, as SQL wants inside a quoted identifier: the table other "name" is
        // selected as "other ""name""". Without it such a name would end the identifier early.
        for (char c : table) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        const std::string select = "SELECT name, digest FROM \"" + quoted + "\"";
        if (sqlite3_prepare_v2(db, select.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
                    reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
            }
        }
        // The statement is still null when preparing failed, for example because the table is
        // missing; finalizing null does nothing.
        sqlite3_finalize(st);
    }
    // Also reached when opening failed, since SQLite usually hands out a handle then too and it
    // has to be closed.
    sqlite3_close(db);
    return rows;
}

// Fixture that pairs the suite's server with helpers to publish files, start a manager and wait
// for it. The server and its folder are static, because starting them once is enough; the online
// flag, HTTP helper and request data are set up again for each test.
class DownloadManagerTest : public support::EngineFixture {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        dataDir = new fs::path(fs::temp_directory_path() / ("mivy-download-manager-" + std::to_string(::getpid())));
        fs::create_directories(*dataDir / "resources/files");
        server = new support::LocalServer(support::LocalServer::Options{false, dataDir->string()});
        if (!server->start()) FAIL() << server->error();
    }
    static void TearDownTestSuite() {
        // The server goes before the folder it serves is removed.
        delete server;
        server = nullptr;
        fs::remove_all(*dataDir);
        delete dataDir;
    }

    void SetUp() override {
        EngineFixture::SetUp();
        // When the server could not start in SetUpTestSuite, each test stops here instead of
        // failing later on a request.
        ASSERT_TRUE(server && server->running());
        ASSERT_TRUE(server->reset());
        // The server's manifest follows these files and settings, so anything left by an earlier
        // test would be fetched too and upset the counts.
        fs::remove_all(files());
        fs::remove(*dataDir / "resources/manifest.json");
        fs::create_directories(files());
        java::QfnDownloader::setOnline(true);
        // The helper is a singleton; making it anew keeps state from an earlier test out of the
        // request data built next.
        HTTPHelperEx::destroyInstance();
        HTTPHelperEx::createInstance();
        requestData = HTTPHelperEx::_instance->genRequestData("{}", "digest", "data");
    }
    void TearDown() override {
        // The online flag is static. A test that ended early while offline would otherwise leave
        // it off for whatever runs next.
        java::QfnDownloader::setOnline(true);
        HTTPHelperEx::destroyInstance();
        engine::net::HttpClient::destroyShared();
        EngineFixture::TearDown();
    }

    static fs::path files() { return *dataDir / "resources/files"; }
    std::string manifestURL() const { return server->baseUrl() + "/resources/get_manifest.php"; }
    std::string storage() const { return qfn::FileUtils::getCachesPath() + "res/"; }

    // Publishes a file: it shows up in the server's manifest under this name, which may contain
    // folders.
    void serve(const std::string& name, const std::string& bytes) { writeAll(files() / name, bytes); }
    // Writes the server's settings for its manifest, such as which files it marks as compressed.
    void setManifestConfig(const std::string& json) { writeAll(*dataDir / "resources/manifest.json", json); }

    // A manager together with what its manifest callback last reported. calls counts the answers,
    // so a test can tell a second answer from the first.
    struct Run {
        std::unique_ptr<DownloadManager> manager;
        int calls = 0;
        bool accepted = false;
        bool running = false;
    };

    // Starts a manager and waits for its manifest answer.
    std::unique_ptr<Run> start(bool all = false) {
        // The callback keeps a raw pointer to the Run. On the heap the Run stays at one address
        // while its owner is handed to the test, so later answers still land in it.
        auto run = std::make_unique<Run>();
        run->manager = std::make_unique<DownloadManager>();
        run->manager->setUserAgent("test-agent");
        run->manager->setRequestData(requestData);
        Run* r = run.get();
        // Set before the request goes out, so that no answer can be missed. accepted says whether
        // the manifest was usable, running whether it started a run; an accepted manifest with
        // running false had nothing to start, was offline or met a run already under way.
        run->manager->manifestCallback = [r](bool accepted, bool running) {
            ++r->calls;
            r->accepted = accepted;
            r->running = running;
        };
        if (all) run->manager->downloadAllFiles(manifestURL());
        else run->manager->downloadUpdatedFiles(manifestURL());
        // Refused manifests call back as well, so this wait ends for them too.
        EXPECT_TRUE(waitForWorkers([r] { return r->calls > 0; }));
        return run;
    }

    // Waits until no transfer runs any more; the final state.
    static int settle(DownloadManager& manager) {
        // Both conditions are needed: the state turns to failed at the first failed file while
        // other transfers may still be running, and those can still add records and change the
        // counts.
        EXPECT_TRUE(waitForWorkers([&] {
            int state = manager.getContext()->state;
            return state != Downloader::kStateDownloading && manager.downloader()->runningCount() == 0;
        }));
        return manager.getContext()->state;
    }

    // Returns the query string of each file request the server logged since its last reset, not
    // bare file names; tests look for a "dl_name=" part in it.
    std::vector<std::string> fetched() const {
        std::vector<std::string> names;
        for (const auto& r : server->received("/resources/get_file.php")) names.push_back(r.query);
        return names;
    }

    static support::LocalServer* server;
    static fs::path* dataDir;
    support::TempPaths paths;
    std::string requestData;
};

support::LocalServer* DownloadManagerTest::server = nullptr;
fs::path* DownloadManagerTest::dataDir = nullptr;

// Takes one storage folder through four starts: nothing recorded, everything recorded, one file
// changed, and records forgotten. Each manager is released before the next one starts, and the
// server is reset in between so that fetched() shows only the requests of the current start.
TEST_F(DownloadManagerTest, FetchesWhatIsMissingOrChangedAndRecordsEachFile) {
    serve("a.txt", "first file");
    serve("img/b.png", std::string(300000, 'b'));
    serve("sound/c.acb", "{\"cues\":[]}");

    // A fresh database: every file is fetched, stored below caches://res and recorded.
    auto first = start();
    EXPECT_TRUE(first->accepted);
    EXPECT_TRUE(first->running);
    EXPECT_EQ(settle(*first->manager), Downloader::kStateFinished);
    EXPECT_EQ(support::TempPaths::readFile(storage() + "a.txt"), "first file");
    EXPECT_EQ(support::TempPaths::readFile(storage() + "img/b.png"), std::string(300000, 'b'));
    EXPECT_EQ(support::TempPaths::readFile(storage() + "sound/c.acb"), "{\"cues\":[]}");
    std::map<std::string, std::string> expected = {{"a.txt", qfn::Hash::md5("first file")},
                                                   {"img/b.png", qfn::Hash::md5(std::string(300000, 'b'))},
                                                   {"sound/c.acb", qfn::Hash::md5("{\"cues\":[]}")}};
    EXPECT_EQ(records(), expected);
    auto* context = first->manager->getContext();
    EXPECT_EQ(context->filesDone, 3);
    EXPECT_EQ(context->filesInRun, 3);
    EXPECT_DOUBLE_EQ(context->progress, 1.0);
    auto requests = server->received("/resources/get_file.php");
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].userAgent, "test-agent");
    ASSERT_EQ(server->received("/resources/get_manifest.php").size(), 1u);
    // The server checks the digest sent with the manifest request, which comes from the request
    // data made in SetUp.
    EXPECT_TRUE(server->received("/resources/get_manifest.php")[0].digestOk);
    // Nothing of the transfers is left behind but the files.
    for (const auto& entry : fs::recursive_directory_iterator(storage())) {
        EXPECT_EQ(entry.path().filename().string().find(".download-"), std::string::npos) << entry.path();
    }
    first.reset();

    // Everything recorded: nothing to fetch.
    server->reset();
    auto second = start();
    EXPECT_TRUE(second->accepted);
    EXPECT_FALSE(second->running);
    // With nothing to fetch the state goes straight to finished without any transfer, so there is
    // no need to settle first.
    EXPECT_EQ(second->manager->getContext()->state, Downloader::kStateFinished);
    EXPECT_TRUE(fetched().empty());
    second.reset();

    // A changed file is fetched again, alone, and its record replaced.
    server->reset();
    // Only the served bytes change here. The digest in the new manifest then differs from the
    // recorded one, which is what triggers the single fetch.
    serve("img/b.png", "new picture");
    auto third = start();
    EXPECT_TRUE(third->running);
    EXPECT_EQ(settle(*third->manager), Downloader::kStateFinished);
    ASSERT_EQ(fetched().size(), 1u);
    EXPECT_NE(fetched()[0].find("dl_name=img/b.png"), std::string::npos);
    EXPECT_EQ(support::TempPaths::readFile(storage() + "img/b.png"), "new picture");
    expected["img/b.png"] = qfn::Hash::md5("new picture");
    EXPECT_EQ(records(), expected);
    third.reset();

    // Forgetting the records fetches everything again.
    server->reset();
    auto all = start(true);
    // The stored files are intact and unchanged at this point, so three fetches can only come from
    // downloadAllFiles ignoring what was recorded.
    EXPECT_EQ(settle(*all->manager), Downloader::kStateFinished);
    EXPECT_EQ(fetched().size(), 3u);
    EXPECT_EQ(records(), expected);
}

TEST_F(DownloadManagerTest, AFailedFileGoesBackToTheQueueAndTheRetryFetchesIt) {
    for (int i = 0; i < 6; ++i) serve(numbered(i), "file " + std::to_string(i));
    // Scripted replies are used up one per request. The first file request gets the 404 and later
    // ones, the retry included, are served normally.
    ASSERT_TRUE(server->script("/resources/get_file.php", R"([{"http": 404}])"));

    auto run = start();
    EXPECT_TRUE(run->running);
    EXPECT_EQ(settle(*run->manager), Downloader::kStateFailed);
    // What did not get stored is queued again, and not recorded.
    const auto recorded = records();
    // How many files finish beside the failing one depends on timing, so no exact number is
    // checked. What must hold is that each file is either recorded or queued: with 3 recorded, 3
    // are queued.
    EXPECT_LT(recorded.size(), 6u);
    EXPECT_EQ(recorded.size() + run->manager->downloader()->queuedCount(), 6u);
    for (const auto& [name, digest] : recorded) EXPECT_EQ(support::TempPaths::readFile(storage() + name), "file " + name.substr(1));
    // Read before the retry, as the run's counters move on from there.
    const int doneBefore = run->manager->getContext()->filesDone;
    EXPECT_EQ(doneBefore, static_cast<int>(recorded.size()));

    EXPECT_TRUE(run->manager->retryDownload());
    EXPECT_EQ(settle(*run->manager), Downloader::kStateFinished);
    EXPECT_EQ(records().size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(support::TempPaths::readFile(storage() + numbered(i)), "file " + std::to_string(i));
    auto* context = run->manager->getContext();
    // The retry continues the same run and its counters. If 3 files were done before it, the end
    // is 6 of 6 and not 3 of 3.
    EXPECT_EQ(context->filesDone, 6);
    EXPECT_EQ(context->filesInRun, 6);
    EXPECT_DOUBLE_EQ(context->progress, 1.0);
}

TEST_F(DownloadManagerTest, ACorruptTransferIsNeitherStoredNorRecorded) {
    serve("a.txt", "the real text");
    auto good = start();
    EXPECT_EQ(settle(*good->manager), Downloader::kStateFinished);
    good.reset();

    serve("a.txt", "the new text");
    // Status 200 with only the first 10 of the 12 bytes, so the digest is the only thing that
    // gives the damage away.
    ASSERT_TRUE(server->script("/resources/get_file.php", R"([{"raw": "the new te"}])"));
    auto run = start();
    EXPECT_EQ(settle(*run->manager), Downloader::kStateFailed);
    // The old file and its old record both survive. A new record without the new bytes would make
    // the next start take the file for up to date.
    EXPECT_EQ(support::TempPaths::readFile(storage() + "a.txt"), "the real text");
    EXPECT_EQ(records()["a.txt"], qfn::Hash::md5("the real text"));
    EXPECT_EQ(run->manager->downloader()->queuedCount(), 1u);

    EXPECT_TRUE(run->manager->retryDownload());
    EXPECT_EQ(settle(*run->manager), Downloader::kStateFinished);
    EXPECT_EQ(support::TempPaths::readFile(storage() + "a.txt"), "the new text");
    EXPECT_EQ(records()["a.txt"], qfn::Hash::md5("the new text"));
}

TEST_F(DownloadManagerTest, ArchivesAreUnpackedBesideThemselves) {
    const fs::path scratch = fs::path(paths.root()) / "scratch.zip";
    // The mix covers a folder entry without data, a file inside it, two kinds of macOS metadata
    // that must be left out, and a file whose folder has no entry of its own and has to be
    // created.
    serve("pack.zip", zipOf(scratch, {{"img/", ""},
                                      {"img/a.png", "PNG bytes"},
                                      {".DS_Store", "finder"},
                                      {"__MACOSX/img/._a.png", "fork"},
                                      {"text/b.txt", "テキスト"}}));
    serve("plain.txt", "plain");
    setManifestConfig(R"({"compressed": ["pack.zip"]})");

    auto run = start();
    EXPECT_EQ(settle(*run->manager), Downloader::kStateFinished);
    EXPECT_EQ(support::TempPaths::readFile(storage() + "img/a.png"), "PNG bytes");
    EXPECT_EQ(support::TempPaths::readFile(storage() + "text/b.txt"), "テキスト");
    EXPECT_FALSE(fs::exists(storage() + ".DS_Store"));
    EXPECT_FALSE(fs::exists(storage() + "__MACOSX"));
    EXPECT_FALSE(fs::exists(storage() + "pack.zip"));  // the archive goes once unpacked
    EXPECT_EQ(support::TempPaths::readFile(storage() + "plain.txt"), "plain");
    // The record stays under the archive's name although the archive itself is gone, so a missing
    // pack.zip on disk goes together with a record for it.
    EXPECT_EQ(records().count("pack.zip"), 1u);
    // The archive counters only count while an archive is being unpacked.
    EXPECT_EQ(run->manager->getContext()->archiveEntries, 0);
    EXPECT_EQ(run->manager->getContext()->archiveEntriesVisited, 0);
}

TEST_F(DownloadManagerTest, AnArchiveWithAnEntryOutsideItsFolderFails) {
    const fs::path scratch = fs::path(paths.root()) / "scratch.zip";
    // The harmless entry comes first, so an unpacker that checks names only as it reaches them
    // would already have written fine.txt when it meets the bad one.
    serve("evil.zip", zipOf(scratch, {{"fine.txt", "ok"}, {"../../escaped.txt", "bad"}}));
    setManifestConfig(R"({"compressed": ["evil.zip"]})");

    auto run = start();
    EXPECT_EQ(settle(*run->manager), Downloader::kStateFailed);
    EXPECT_FALSE(fs::exists(qfn::FileUtils::getCachesPath() + "escaped.txt"));
    EXPECT_FALSE(fs::exists(storage() + "fine.txt"));
    // The archive counts as failed as a whole: no record is written and it returns to the queue as
    // one file.
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(run->manager->downloader()->queuedCount(), 1u);
}

TEST_F(DownloadManagerTest, ManifestFieldsAreReadAsTheyAreTyped) {
    serve("a.txt", "aaa");
    serve("b.txt", "bbb");
    serve("ok.txt", "fine");
    // Written by hand because the server's own manifest would not hold such values: a table name
    // with quotes, a storage path ending in a slash, "compressed" given as a string and as a
    // number, and two names that point out of the storage folder.
    const std::string manifest = R"({"manifestName": "other \"name\"", "requestURL": ")" + server->baseUrl() +
                                 R"(/resources/get_file.php", "storagePath": "caches://data/",
        "assets": {
          "a.txt": {"digest": ")" + qfn::Hash::md5("aaa") + R"(", "compressed": "true"},
          "b.txt": {"digest": ")" + qfn::Hash::md5("bbb") + R"(", "compressed": 1},
          "../up.txt": {"digest": "x"},
          "/abs.txt": {"digest": "x"},
          "ok.txt": {"digest": ")" + qfn::Hash::md5("fine") + R"("}}})";
    ASSERT_TRUE(server->script("/resources/get_manifest.php", "[" + rawReply(manifest) + "]"));

    auto run = start();
    EXPECT_TRUE(run->accepted);
    // The two names that are left out do not fail the run; the remaining three files are enough to
    // finish it.
    EXPECT_EQ(settle(*run->manager), Downloader::kStateFinished);
    const std::string dir = qfn::FileUtils::getCachesPath() + "data/";
    // Only the JSON value true marks an archive.
    EXPECT_EQ(support::TempPaths::readFile(dir + "a.txt"), "aaa");
    EXPECT_EQ(support::TempPaths::readFile(dir + "b.txt"), "bbb");
    EXPECT_EQ(support::TempPaths::readFile(dir + "ok.txt"), "fine");
    // Names leaving the storage folder are not fetched.
    EXPECT_EQ(fetched().size(), 3u);
    // The manifest's table is named by the manifest, quote and all.
    const std::map<std::string, std::string> expected = {
        {"a.txt", qfn::Hash::md5("aaa")}, {"b.txt", qfn::Hash::md5("bbb")}, {"ok.txt", qfn::Hash::md5("fine")}};
    EXPECT_EQ(records("other \"name\""), expected);
    // Nothing may land in the default table when the manifest names another.
    EXPECT_TRUE(records().empty());
}

// Starts from one stored and recorded file and then answers with one unusable manifest after
// another. Each must be refused as a whole: one callback, nothing queued or fetched, and the file
// and its record as they were.
TEST_F(DownloadManagerTest, ABadManifestReplyIsRefusedAndLosesNothing) {
    serve("a.txt", "kept");
    auto good = start();
    EXPECT_EQ(settle(*good->manager), Downloader::kStateFinished);
    good.reset();
    const auto before = records();
    ASSERT_EQ(before.size(), 1u);

    const std::string url = server->baseUrl() + "/resources/get_file.php";
    // name, storagePath and assets are pasted in as JSON text, so strings need their own quotes.
    // That allows a case to pass 7 as the name.
    auto manifest = [&](const std::string& name, const std::string& storagePath, const std::string& assets) {
        return R"({"manifestName": )" + name + R"(, "requestURL": ")" + url + R"(", "storagePath": )" + storagePath +
               R"(, "assets": )" + assets + "}";
    };
    // Valid in form and not yet recorded. If a manifest naming b.txt were accepted by mistake, a
    // file would be queued or fetched and the checks below would notice.
    const std::string assets = R"({"b.txt": {"digest": "0"}})";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"status 500", R"({"http": 500})"},
        {"empty body", R"({"empty": true})"},
        {"not JSON", R"({"raw": "<html>busy</html>"})"},
        {"a JSON array", R"({"raw": "[1, 2]"})"},
        {"no assets", rawReply(R"({"manifestName": "resources", "requestURL": "x", "storagePath": "caches://res"})")},
        {"numeric digest", rawReply(manifest("\"resources\"", "\"caches://res\"", R"({"b.txt": {"digest": 5}})"))},
        {"asset not an object", rawReply(manifest("\"resources\"", "\"caches://res\"", R"({"b.txt": "0"})"))},
        {"empty name", rawReply(manifest("\"\"", "\"caches://res\"", assets))},
        {"numeric name", rawReply(manifest("7", "\"caches://res\"", assets))},
        {"empty storage path", rawReply(manifest("\"resources\"", "\"\"", assets))},
        {"absolute storage path", rawReply(manifest("\"resources\"", "\"/tmp\"", assets))},
        {"storage path upwards", rawReply(manifest("\"resources\"", "\"caches://../..\"", assets))},
        {"nested too deeply", rawReply(std::string(30000, '[') + std::string(30000, ']'))},
        {"a NUL byte after the manifest",
         rawReply(manifest("\"resources\"", "\"caches://res\"", assets) + std::string(1, '\0') + "{}")},
    };
    for (const auto& [what, reply] : cases) {
        SCOPED_TRACE(what);
        server->reset();
        ASSERT_TRUE(server->script("/resources/get_manifest.php", "[" + reply + "]"));
        // A new manager for each case, so the idle state and the empty queue below are not left
        // over from the case before.
        auto run = start();
        EXPECT_EQ(run->calls, 1);
        EXPECT_FALSE(run->accepted);
        EXPECT_FALSE(run->running);
        EXPECT_EQ(run->manager->downloader()->queuedCount(), 0u);
        EXPECT_EQ(run->manager->getContext()->state, Downloader::kStateIdle);
        EXPECT_TRUE(fetched().empty());
        EXPECT_EQ(records(), before);
        EXPECT_EQ(support::TempPaths::readFile(storage() + "a.txt"), "kept");
    }
}

// Being offline is no fault of the manifest: it is accepted and its files are queued, but no
// transfer starts and the state is failed. A retry that is still offline returns false and must
// leave both files in the queue.
TEST_F(DownloadManagerTest, OfflineKeepsTheQueueUntilTheRetry) {
    serve("a.txt", "aaa");
    serve("b.txt", "bbb");
    java::QfnDownloader::setOnline(false);
    auto run = start();
    EXPECT_TRUE(run->accepted);
    EXPECT_FALSE(run->running);
    EXPECT_EQ(run->manager->getContext()->state, Downloader::kStateFailed);
    EXPECT_EQ(run->manager->downloader()->queuedCount(), 2u);
    EXPECT_FALSE(run->manager->retryDownload());
    EXPECT_EQ(run->manager->downloader()->queuedCount(), 2u);

    java::QfnDownloader::setOnline(true);
    EXPECT_TRUE(run->manager->retryDownload());
    EXPECT_EQ(settle(*run->manager), Downloader::kStateFinished);
    EXPECT_EQ(records().size(), 2u);
}

// Follows eight files through one failure and one retry. Running and queued go from 4 and 4, to 3
// and 5 once the failed file is queued again, then back to 4 and 4 after the retry, until the held
// replies are let go.
TEST_F(DownloadManagerTest, AtMostFourTransfersRunAtOnceAlsoAcrossARetry) {
    for (int i = 0; i < 8; ++i) serve(numbered(i), std::string(1000, char('a' + i)));
    // The server holds the first four transfers: one fails when the test lets it, the other three
    // still run when the retry comes, and so does the one the retry starts.
    ASSERT_TRUE(server->script("/resources/get_file.php", R"([{"http": 404, "holdUntil": "fail"},
        {"holdUntil": "rest"}, {"holdUntil": "rest"}, {"holdUntil": "rest"}, {"holdUntil": "rest"}])"));
    // Built by hand instead of with start(), because the counts have to be read inside the
    // callback, at the moment the run begins.
    auto run = std::make_unique<DownloadManager>();
    run->setRequestData(requestData);
    size_t runningAtCallback = 0;
    size_t queuedAtCallback = 0;
    DownloadManager* manager = run.get();
    run->manifestCallback = [&](bool, bool) {
        runningAtCallback = manager->downloader()->runningCount();
        queuedAtCallback = manager->downloader()->queuedCount();
    };
    run->downloadUpdatedFiles(manifestURL());
    size_t most = 0;
    // Called from each waiting condition, so the highest count is sampled whenever a wait polls
    // and not only at the end.
    auto watch = [&] { most = std::max(most, manager->downloader()->runningCount()); };
    ASSERT_TRUE(waitForWorkers([&] {
        watch();
        return runningAtCallback > 0;
    }));
    EXPECT_EQ(runningAtCallback, 4u);
    EXPECT_EQ(queuedAtCallback, 4u);

    ASSERT_TRUE(server->openGate("fail"));
    // The failure keeps the freed slot empty: three transfers go on and nothing new starts until
    // the retry.
    ASSERT_TRUE(waitForWorkers([&] {
        watch();
        return manager->getContext()->state == Downloader::kStateFailed && manager->downloader()->runningCount() == 3;
    }));
    EXPECT_EQ(manager->downloader()->queuedCount(), 5u);
    EXPECT_TRUE(manager->retryDownload());
    // The retry fills the one free slot (or a transfer ending meanwhile does), and no more.
    EXPECT_TRUE(waitForWorkers([&] {
        watch();
        return manager->downloader()->runningCount() == 4;
    }));
    EXPECT_EQ(manager->downloader()->queuedCount(), 4u);

    ASSERT_TRUE(server->openGate("rest"));
    // The finished state alone would not show that the last transfer has let go of its slot, so
    // the running count is checked too.
    EXPECT_TRUE(waitForWorkers([&] {
        watch();
        return manager->getContext()->state == Downloader::kStateFinished && manager->downloader()->runningCount() == 0;
    }));
    EXPECT_LE(most, 4u);
    EXPECT_EQ(records().size(), 8u);
}

TEST_F(DownloadManagerTest, AManagerGoneBeforeItsManifestHearsNothing) {
    serve("a.txt", "aaa");
    // Declared outside the block, so the counter outlives the manager and a late callback would
    // still be counted instead of writing to a dead variable.
    int calls = 0;
    {
        DownloadManager manager;
        manager.setRequestData(requestData);
        manager.manifestCallback = [&](bool, bool) { ++calls; };
        manager.downloadUpdatedFiles(manifestURL());
    }
    // Waits until the HTTP client has no request left. Checking right away would pass even if the
    // callback were still to come.
    EXPECT_TRUE(waitForWorkers([&] { return engine::net::HttpClient::shared().pendingCount() == 0; }));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(records().empty());
}

TEST_F(DownloadManagerTest, AManagerGoneWhileFilesTransferLeavesNothingHalfDone) {
    for (int i = 0; i < 6; ++i) serve(numbered(i), std::string(5000, char('a' + i)));
    // Four held replies, one for each transfer that may run at once, so no file can be complete
    // when the manager goes.
    const std::string held = R"({"holdUntil": "gone"})";
    ASSERT_TRUE(server->script("/resources/get_file.php", "[" + held + "," + held + "," + held + "," + held + "]"));
    auto run = start();
    ASSERT_TRUE(run->running);
    EXPECT_EQ(run->manager->downloader()->runningCount(), 4u);
    run.reset();  // stops the transfers; none of them calls back any more

    EXPECT_TRUE(records().empty());
    // Iterating over a missing folder throws, and the storage folder may not exist yet. Empty
    // folders may be left behind; regular files, partial ones included, may not.
    if (fs::exists(storage())) {
        for (const auto& entry : fs::recursive_directory_iterator(storage())) {
            EXPECT_FALSE(entry.is_regular_file()) << entry.path();
        }
    }
    // The replies held for transfers that got as far as the server now go to closed connections.
    EXPECT_TRUE(server->openGate("gone"));
}

// Asks the same manager for a manifest again while four transfers run and two files wait. The
// second answer is accepted but reports running false, and the queue stays at two, so the files
// are not queued a second time.
TEST_F(DownloadManagerTest, ASecondManifestDuringARunStartsNothing) {
    for (int i = 0; i < 6; ++i) serve(numbered(i), std::string(100, char('a' + i)));
    // The first run's transfers are held until the second manifest has been answered.
    const std::string held = R"({"holdUntil": "run"})";
    ASSERT_TRUE(server->script("/resources/get_file.php", "[" + held + "," + held + "," + held + "," + held + "]"));
    auto run = start();
    ASSERT_TRUE(run->running);
    EXPECT_EQ(run->manager->downloader()->queuedCount(), 2u);

    run->manager->downloadUpdatedFiles(manifestURL());
    ASSERT_TRUE(waitForWorkers([&] { return run->calls == 2; }));
    EXPECT_TRUE(run->accepted);
    EXPECT_FALSE(run->running);
    EXPECT_EQ(run->manager->downloader()->queuedCount(), 2u);
    EXPECT_EQ(run->manager->downloader()->runningCount(), 4u);
    ASSERT_TRUE(server->openGate("run"));
    EXPECT_EQ(settle(*run->manager), Downloader::kStateFinished);
    EXPECT_EQ(records().size(), 6u);
    // Each file was fetched once (counted by this test's digests: the server may still log
    // requests an earlier test left behind).
    std::multiset<std::string> digests;
    for (const auto& r : server->received("/resources/get_file.php")) {
        for (int i = 0; i < 6; ++i) {
            // 100 equal letters per file give digests that the longer files of the neighbouring
            // tests do not share, so their late requests are not counted here.
            const std::string digest = qfn::Hash::md5(std::string(100, char('a' + i)));
            if (r.query.find(digest) != std::string::npos) digests.insert(digest);
        }
    }
    EXPECT_EQ(digests.size(), 6u);
    for (const auto& d : digests) EXPECT_EQ(digests.count(d), 1u);
}

// A file of the device damaged after it arrived whole, in each way a device damages one.
struct Damage {
    // Shown in the trace when a check fails; the database test also picks out one kind by this
    // name.
    const char* name;
    std::function<void(const fs::path&)> apply;
};

const std::vector<Damage>& damages() {
    // The order matters: the database test replaces the entry at index 1. Each kind works on any
    // existing file, and none depends on chance, so a failure can be repeated.
    static const std::vector<Damage> all = {
        {"cut", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); }},
        {"flipped",
         [](const fs::path& p) {
             std::string bytes = support::TempPaths::readFile(p.string());
             // Changes one bit and leaves the size alone, so comparing sizes would not find it. In
             // a file of 5000 't' the byte at 2500 becomes 'T'.
             bytes[bytes.size() / 2] ^= 0x20;
             writeAll(p, bytes);
         }},
        {"noise",
         [](const fs::path& p) {
             std::string bytes(fs::file_size(p), '\0');
             // A fixed pattern of the same length as the file: the first bytes are 13 and 151.
             for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
             writeAll(p, bytes);
         }},
        {"a folder",
         [](const fs::path& p) {
             fs::remove(p);
             // The folder is not empty, so a plain remove of the path fails and the new file can
             // only take its place once the content is cleared as well.
             fs::create_directories(p / "inside");
             writeAll(p / "inside/x", "x");
         }},
        {"oversized",
         [](const fs::path& p) {
             // Adds 1 MiB behind the intact content, so reading only the expected length would
             // find nothing wrong.
             std::ofstream(p, std::ios::binary | std::ios::app) << std::string(1 << 20, 'z');
         }},
    };
    return all;
}

// The records say a file arrived; the file itself decides whether it is used.
TEST_F(DownloadManagerTest, AStoredFileDamagedSinceIsFetchedAgain) {
    // For the flipped and noise kinds the damaged copy has the right size and a matching record,
    // so only its content can give it away.
    const std::string text(5000, 't');
    serve("a.txt", text);
    serve("img/b.png", "the picture");
    auto first = start();
    ASSERT_EQ(settle(*first->manager), Downloader::kStateFinished);
    first.reset();
    const std::map<std::string, std::string> expected = {{"a.txt", qfn::Hash::md5(text)},
                                                         {"img/b.png", qfn::Hash::md5("the picture")}};
    ASSERT_EQ(records(), expected);

    // Each round ends with a.txt fetched again and whole, which is where the next kind of damage
    // starts.
    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.name);
        damage.apply(storage() + "a.txt");
        server->reset();
        auto again = start();
        EXPECT_TRUE(again->accepted);
        EXPECT_TRUE(again->running);
        EXPECT_EQ(settle(*again->manager), Downloader::kStateFinished);
        ASSERT_EQ(fetched().size(), 1u) << "the damaged file alone";
        EXPECT_NE(fetched()[0].find("dl_name=a.txt"), std::string::npos);
        EXPECT_EQ(support::TempPaths::readFile(storage() + "a.txt"), text);
        EXPECT_EQ(support::TempPaths::readFile(storage() + "img/b.png"), "the picture");
        EXPECT_EQ(records(), expected);
    }
}

// The record database only says what arrived: one that does not open or read is made anew and
// every file fetched again, where it failed every start before.
TEST_F(DownloadManagerTest, ADamagedRecordDatabaseIsMadeAnewAndEveryFileFetchedAgain) {
    // The stored files stay intact throughout; only the database is damaged. Without their records
    // they are fetched again all the same.
    serve("a.txt", "first file");
    serve("img/b.png", std::string(30000, 'b'));
    const std::map<std::string, std::string> expected = {{"a.txt", qfn::Hash::md5("first file")},
                                                         {"img/b.png", qfn::Hash::md5(std::string(30000, 'b'))}};
    const fs::path database = DownloadManager::Manifest::getDatabasePath();
    // A changed byte among a database's rows reads as another digest (the file is fetched again);
    // one in its head makes it no database.
    std::vector<Damage> kinds = damages();
    // Replaces "flipped" by its position in damages(). Inverting the first 100 bytes covers the
    // header of an SQLite file, so opening or reading it fails for certain, which one bit in the
    // middle would not ensure.
    kinds[1] = {"its head flipped", [](const fs::path& p) {
                    std::string bytes = support::TempPaths::readFile(p.string());
                    for (size_t i = 0; i < 100 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(~bytes[i]);
                    writeAll(p, bytes);
                }};
    for (const Damage& damage : kinds) {
        SCOPED_TRACE(damage.name);
        server->reset();
        auto first = start();
        ASSERT_EQ(settle(*first->manager), Downloader::kStateFinished);
        // Lets go of the manager before the file is changed, so the damage is not done underneath
        // a manager that is still using the database.
        first.reset();
        ASSERT_EQ(records(), expected);
        damage.apply(database);

        server->reset();
        auto again = start();
        EXPECT_TRUE(again->accepted) << "the start road goes on";
        const int state = settle(*again->manager);
        // Released before the checks, so that they see what the manager leaves on disk.
        again.reset();
        // Matters most for the folder kind, where a directory with content stood at the database's
        // path and had to give way to a file.
        EXPECT_TRUE(fs::is_regular_file(database));
        EXPECT_EQ(records(), expected);
        EXPECT_EQ(support::TempPaths::readFile(storage() + "a.txt"), "first file");
        // A database that still reads (one with bytes after its pages) keeps its records.
        if (std::string(damage.name) == "oversized") {
            EXPECT_EQ(state, Downloader::kStateFinished);
            // Skips the fetch count below, which holds only when the records were lost.
            continue;
        }
        EXPECT_EQ(state, Downloader::kStateFinished);
        EXPECT_EQ(fetched().size(), 2u) << "every file again";
    }
}

}  // namespace
