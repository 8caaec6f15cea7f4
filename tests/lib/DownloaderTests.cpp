#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "java/ClassNames.h"
#include "java/QfnDownloader.h"
#include "java/Registry.h"
#include "lib/Downloader.h"
#include "lib/Hash.h"
#include "support/TempPaths.h"

namespace {

namespace fs = std::filesystem;
using qfn::Downloader;

const std::string kDownloaderClass = java::classes::kQfnDownloader;
const std::string kTaskClass = java::classes::kQfnDownloaderTask;
const std::string kTaskType = "L" + kTaskClass + ";";

std::string fileName(int i) {
    std::string name = "f";
    name += std::to_string(i);
    return name;
}

// A Java downloader that only takes tasks: the test plays its worker threads by calling the
// task class's native methods itself, in the order the Java side does, so each step of a
// transfer can be checked.
struct SentTask {
    std::string url;
    int64_t handle = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    bool hasRequestData = false;
};

class FakeTask : public java::Object {
public:
    FakeTask(std::string url, int64_t handle) : Object(kTaskClass) {
        sent.url = std::move(url);
        sent.handle = handle;
    }
    SentTask sent;
};

class DownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& r = java::Registry::shared();
        r.removeClass(kDownloaderClass);
        r.removeClass(kTaskClass);
        r.addStatic(kDownloaderClass, "create", "(I)L" + kDownloaderClass + ";", [this](const java::Arguments& a) {
            createdWith = a[0].asInt();
            return java::Value(std::make_shared<java::Object>(kDownloaderClass));
        });
        r.addMethod(kDownloaderClass, "createTask", "(Ljava/lang/String;J)" + kTaskType,
                    [this](const java::ObjectRef&, const java::Arguments& a) {
                        waitAtTheGate();
                        if (!javaMakesTasks) return java::Value();
                        return java::Value(java::ObjectRef(std::make_shared<FakeTask>(a[0].asString(), a[1].asLong())));
                    });
        r.addMethod(kDownloaderClass, "send", "(" + kTaskType + ")I", [this](const java::ObjectRef&, const java::Arguments& a) {
            std::lock_guard<std::mutex> lock(mutex);
            sent.push_back(static_cast<FakeTask*>(a[0].asObject().get())->sent);
            if (static_cast<int>(sent.size()) == holdAfterSends) holdNextTask();
            return java::Value(static_cast<int>(sent.size()));
        });
        r.addMethod(kDownloaderClass, "isOnline", "()Z", [this](const java::ObjectRef&, const java::Arguments&) {
            return java::Value(online);
        });
        r.addMethod(kTaskClass, "addHeader", "(Ljava/lang/String;Ljava/lang/String;)V",
                    [](const java::ObjectRef& self, const java::Arguments& a) {
                        static_cast<FakeTask*>(self.get())->sent.headers.emplace_back(a[0].asString(), a[1].asString());
                        return java::Value();
                    });
        r.addMethod(kTaskClass, "setRequestData", "(Ljava/lang/String;)V", [](const java::ObjectRef& self, const java::Arguments&) {
            static_cast<FakeTask*>(self.get())->sent.hasRequestData = true;
            return java::Value();
        });

        downloader = std::make_unique<Downloader>();
        downloader->setUserAgent("agent/1");
        downloader->setRequestURL("http://127.0.0.1:1/resources/get_file.php");
        downloader->setStoragePath(paths.caches() + "res");
        downloader->setCompletionCallback([this](const std::string& name, const std::string& digest) {
            std::lock_guard<std::mutex> lock(mutex);
            completed.emplace_back(name, digest);
        });
    }

    void TearDown() override {
        downloader.reset();
        auto& r = java::Registry::shared();
        r.removeClass(kDownloaderClass);
        r.removeClass(kTaskClass);
        java::QfnDownloader::registerMethods(r);
    }

    // The Java side's calls for one task, as its worker makes them.
    bool respond(int id, int status, int64_t length) {
        return java::Registry::shared()
            .callNative(kTaskClass, "nativeOnTaskReceiveResponse", "(JIIJ)Z",
                        {java::Value(handle()), java::Value(id), java::Value(status), java::Value(length)})
            .asBool();
    }
    void data(int id, const std::string& bytes) {
        java::Registry::shared().callNative(kTaskClass, "nativeOnTaskReceiveData", "(JI[BI)V",
                                            {java::Value(handle()), java::Value(id), java::Value(java::toBytes(bytes)),
                                             java::Value(static_cast<int>(bytes.size()))});
    }
    void complete(int id, const char* error = nullptr) {
        java::Registry::shared().callNative(kTaskClass, "nativeOnTaskComplete", "(JILjava/lang/String;)V",
                                            {java::Value(handle()), java::Value(id),
                                             error ? java::Value(error) : java::Value()});
    }
    // A whole good transfer of a file whose digest is that of `bytes`.
    void deliver(int id, const std::string& bytes) {
        ASSERT_TRUE(respond(id, 200, static_cast<int64_t>(bytes.size())));
        data(id, bytes);
        complete(id);
    }
    // The next task the Java side makes waits inside createTask until openGate: the thread
    // starting it has taken its file off the queue but not handed it over yet.
    void holdNextTask() {
        std::lock_guard<std::mutex> lock(gateMutex);
        holding = true;
    }
    bool waitUntilHeld() {
        std::unique_lock<std::mutex> lock(gateMutex);
        return gateChanged.wait_for(lock, std::chrono::seconds(20), [this] { return held; });
    }
    void openGate() {
        std::lock_guard<std::mutex> lock(gateMutex);
        gateOpen = true;
        gateChanged.notify_all();
    }
    void waitAtTheGate() {
        std::unique_lock<std::mutex> lock(gateMutex);
        if (!holding) return;
        holding = false;
        held = true;
        gateChanged.notify_all();
        gateChanged.wait(lock, [this] { return gateOpen; });
    }

    int64_t handle() const { return static_cast<int64_t>(reinterpret_cast<intptr_t>(downloader.get())); }
    std::string stored(const std::string& name) const { return support::TempPaths::readFile(paths.caches() + "res/" + name); }

    support::TempPaths paths;
    std::unique_ptr<Downloader> downloader;
    std::mutex mutex;
    std::vector<SentTask> sent;
    std::vector<std::pair<std::string, std::string>> completed;
    int createdWith = 0;
    bool online = true;
    bool javaMakesTasks = true;
    std::mutex gateMutex;
    std::condition_variable gateChanged;
    bool holding = false;
    int holdAfterSends = -1;  // the task made after this many sends is held
    bool held = false;
    bool gateOpen = false;
};

TEST_F(DownloaderTest, TransfersGoThroughTheJavaDownloaderAndStoreEachFile) {
    EXPECT_EQ(downloader->storagePath(), paths.caches() + "res/");
    downloader->enqueueEntity("a.txt", qfn::Hash::md5("alpha"), false);
    downloader->enqueueEntity("img/b c.png", qfn::Hash::md5("beta"), false);
    downloader->enqueueEntity("c&d=1", qfn::Hash::md5("gamma"), false);

    // Three queued files: all three start, the fourth call finds transfers running.
    EXPECT_TRUE(downloader->executeDownload(false));
    EXPECT_EQ(downloader->state(), Downloader::kStateDownloading);
    EXPECT_EQ(createdWith, 4);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].handle, handle());
    EXPECT_EQ(sent[0].url, "http://127.0.0.1:1/resources/get_file.php?dl_name=a.txt&dl_digest=" + qfn::Hash::md5("alpha"));
    // Names go into the query escaped, so that no name adds a parameter of its own.
    EXPECT_EQ(sent[1].url.find("dl_name=img%2Fb+c.png&"), sent[1].url.find('?') + 1);
    EXPECT_NE(sent[2].url.find("dl_name=c%26d%3D1&"), std::string::npos);
    ASSERT_EQ(sent[0].headers.size(), 1u);
    EXPECT_EQ(sent[0].headers[0], std::make_pair(std::string("User-Agent"), std::string("agent/1")));
    EXPECT_FALSE(sent[0].hasRequestData);
    EXPECT_EQ(downloader->executeDownload(false), false);  // already downloading

    deliver(2, "beta");
    deliver(1, "alpha");
    EXPECT_EQ(downloader->state(), Downloader::kStateDownloading);
    deliver(3, "gamma");
    EXPECT_EQ(downloader->state(), Downloader::kStateFinished);
    EXPECT_EQ(stored("a.txt"), "alpha");
    EXPECT_EQ(stored("img/b c.png"), "beta");
    EXPECT_EQ(stored("c&d=1"), "gamma");
    ASSERT_EQ(completed.size(), 3u);
    EXPECT_EQ(completed[0], std::make_pair(std::string("img/b c.png"), qfn::Hash::md5("beta")));
    EXPECT_EQ(downloader->filesDone(), 3);
    EXPECT_DOUBLE_EQ(downloader->getProgress(), 1.0);
}

TEST_F(DownloaderTest, ProgressCountsFinishedFilesAndTheReceivedShareOfRunningOnes) {
    EXPECT_DOUBLE_EQ(downloader->getProgress(), 0.0);  // no file in the run
    std::vector<std::string> bodies;
    for (int i = 0; i < 10; ++i) {
        bodies.push_back(std::string(100, char('a' + i)));
        downloader->enqueueEntity(fileName(i), qfn::Hash::md5(bodies.back()), false);
    }
    EXPECT_TRUE(downloader->executeDownload(false));
    EXPECT_EQ(sent.size(), 4u);
    EXPECT_EQ(downloader->runningCount(), 4u);
    for (int id = 1; id <= 4; ++id) deliver(id, bodies[id - 1]);
    // Each finished transfer started the next file: still four at once.
    EXPECT_EQ(sent.size(), 8u);
    EXPECT_EQ(downloader->runningCount(), 4u);
    EXPECT_DOUBLE_EQ(downloader->getProgress(), 0.4);

    ASSERT_TRUE(respond(5, 200, 100));
    data(5, bodies[4].substr(0, 50));
    EXPECT_DOUBLE_EQ(downloader->getProgress(), 0.45);

    // A file of unknown length counts once it is done, and only then.
    ASSERT_TRUE(respond(6, 200, -1));
    data(6, bodies[5]);
    EXPECT_DOUBLE_EQ(downloader->getProgress(), 0.45);
    complete(6);
    EXPECT_DOUBLE_EQ(downloader->getProgress(), 0.55);

    // Callbacks for a task that is not running do nothing.
    EXPECT_FALSE(respond(99, 200, 10));
    data(99, "xx");
    complete(99);
    EXPECT_DOUBLE_EQ(downloader->getProgress(), 0.55);
    EXPECT_EQ(downloader->runningCount(), 4u);
}

TEST_F(DownloaderTest, AFailedFileAndThoseEndingAfterItWaitForTheRetry) {
    for (int i = 0; i < 6; ++i) downloader->enqueueEntity(fileName(i), qfn::Hash::md5("body"), false);
    EXPECT_TRUE(downloader->executeDownload(false));
    ASSERT_EQ(sent.size(), 4u);

    EXPECT_FALSE(respond(1, 404, 0));
    complete(1, "refused the reply with status 404");
    EXPECT_EQ(downloader->state(), Downloader::kStateFailed);
    EXPECT_EQ(sent.size(), 4u);  // nothing new starts in a failed run
    deliver(2, "body");          // arrives whole, but the run has failed: queued again
    EXPECT_FALSE(fs::exists(paths.caches() + "res/f1"));
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(downloader->queuedCount(), 4u);
    EXPECT_EQ(downloader->runningCount(), 2u);

    // Two transfers of the failed run still run: the retry starts only two more.
    EXPECT_TRUE(downloader->executeDownload(true));
    EXPECT_EQ(downloader->state(), Downloader::kStateDownloading);
    EXPECT_EQ(sent.size(), 6u);
    EXPECT_EQ(downloader->runningCount(), 4u);
    for (int id = 3; id <= 10; ++id) {
        if (id <= static_cast<int>(sent.size())) deliver(id, "body");
    }
    EXPECT_EQ(downloader->state(), Downloader::kStateFinished);
    EXPECT_EQ(completed.size(), 6u);
    EXPECT_EQ(downloader->filesDone(), 6);
    EXPECT_EQ(downloader->filesInRun(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(stored(fileName(i)), "body");
}

TEST_F(DownloaderTest, ARetryCountsTheFileAnEndingTransferIsStartingAgainstTheLimit) {
    for (int i = 0; i < 8; ++i) downloader->enqueueEntity(fileName(i), qfn::Hash::md5("body"), false);
    EXPECT_TRUE(downloader->executeDownload(false));
    ASSERT_EQ(sent.size(), 4u);

    // Transfer 1 ends well on a worker, which takes the next file and is held before sending it.
    holdNextTask();
    std::thread worker([this] { deliver(1, "body"); });
    if (!waitUntilHeld()) {
        worker.join();
        FAIL() << "the ending transfer started no next file";
    }
    // Transfer 2 fails meanwhile, and the retry comes while the worker still holds its file.
    EXPECT_FALSE(respond(2, 404, 0));
    complete(2, "refused the reply with status 404");
    EXPECT_EQ(downloader->state(), Downloader::kStateFailed);
    EXPECT_EQ(downloader->runningCount(), 2u);
    EXPECT_TRUE(downloader->executeDownload(true));
    openGate();
    worker.join();
    EXPECT_EQ(downloader->runningCount(), 4u);

    // Every file still arrives, never more than four at once.
    for (int id = 3; id <= static_cast<int>(sent.size()); ++id) {
        deliver(id, "body");
        EXPECT_LE(downloader->runningCount(), 4u);
    }
    EXPECT_EQ(downloader->state(), Downloader::kStateFinished);
    EXPECT_EQ(completed.size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(stored(fileName(i)), "body");
}

// A retry starts its files one after another; a file whose transfer fails meanwhile is queued
// again at once, and must wait for the next retry instead of going out again in the failed run.
TEST_F(DownloaderTest, AFileThatFailsWhileTheRetryStartsOthersIsNotSentAgainInTheFailedRun) {
    for (int i = 0; i < 2; ++i) downloader->enqueueEntity(fileName(i), qfn::Hash::md5("body"), false);
    EXPECT_TRUE(downloader->executeDownload(false));
    ASSERT_EQ(sent.size(), 2u);
    for (int id = 1; id <= 2; ++id) {
        EXPECT_FALSE(respond(id, 500, 0));
        complete(id, "refused the reply with status 500");
    }
    ASSERT_EQ(downloader->state(), Downloader::kStateFailed);
    ASSERT_EQ(downloader->queuedCount(), 2u);

    // The retry sends its first file and is held making the second, while the first fails.
    holdAfterSends = 3;
    std::thread retry([this] { downloader->executeDownload(true); });
    if (!waitUntilHeld()) {
        openGate();
        retry.join();
        FAIL() << "the retry did not start its second file";
    }
    EXPECT_FALSE(respond(3, 500, 0));
    complete(3, "refused the reply with status 500");
    openGate();
    retry.join();
    EXPECT_EQ(sent.size(), 3u) << "nothing more goes out in the failed run";
    EXPECT_EQ(downloader->state(), Downloader::kStateFailed);
    EXPECT_EQ(downloader->queuedCount(), 2u);
    EXPECT_EQ(downloader->runningCount(), 0u);

    // The next retry fetches each file once.
    EXPECT_TRUE(downloader->executeDownload(true));
    ASSERT_EQ(sent.size(), 5u);
    deliver(4, "body");
    deliver(5, "body");
    EXPECT_EQ(downloader->state(), Downloader::kStateFinished);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(stored(fileName(i)), "body");
}

TEST_F(DownloaderTest, ABrokenTransferLeavesTheOldFileInPlace) {
    fs::create_directories(paths.caches() + "res");
    std::ofstream(paths.caches() + "res/a.txt") << "old";
    struct Case {
        const char* what;
        int64_t announced;
        std::string received;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"shorter than announced", 10, "01234", nullptr},
        {"other bytes", 10, "9876543210", nullptr},
        {"transfer error", 10, "0123456789", "connection reset"},
    };
    downloader->enqueueEntity("a.txt", qfn::Hash::md5("0123456789"), false);
    int id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(downloader->executeDownload(true));
        ++id;
        ASSERT_TRUE(respond(id, 200, c.announced));
        data(id, c.received);
        complete(id, c.error);
        EXPECT_EQ(downloader->state(), Downloader::kStateFailed);
        EXPECT_EQ(stored("a.txt"), "old");
        EXPECT_TRUE(completed.empty());
        EXPECT_EQ(downloader->queuedCount(), 1u);
        EXPECT_EQ(downloader->filesDone(), 0);
        // Nothing half-received stays behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(paths.caches() + "res"), fs::directory_iterator()), 1);
    }
}

TEST_F(DownloaderTest, OfflineOrNoJavaTaskKeepsTheQueue) {
    downloader->enqueueEntity("a.txt", qfn::Hash::md5("a"), false);
    online = false;
    EXPECT_FALSE(downloader->executeDownload(false));
    EXPECT_EQ(downloader->state(), Downloader::kStateFailed);
    EXPECT_EQ(downloader->queuedCount(), 1u);

    online = true;
    javaMakesTasks = false;
    EXPECT_FALSE(downloader->executeDownload(true));
    EXPECT_EQ(downloader->state(), Downloader::kStateFailed);
    EXPECT_EQ(downloader->queuedCount(), 1u);

    javaMakesTasks = true;
    EXPECT_TRUE(downloader->executeDownload(true));
    deliver(1, "a");
    EXPECT_EQ(downloader->state(), Downloader::kStateFinished);
    EXPECT_EQ(stored("a.txt"), "a");

    // Nothing queued and nothing running: the run is finished at once.
    EXPECT_FALSE(downloader->executeDownload(false));
    EXPECT_EQ(downloader->state(), Downloader::kStateFinished);
}

}  // namespace
