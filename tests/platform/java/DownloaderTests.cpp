/*
 * Runs the downloader against a local HTTP server that serves files from a temporary folder. A
 * test creates a downloader, sends tasks and waits; worker threads meanwhile call the three native
 * task methods, which write into a log keyed by task id. One mutex guards that log and the
 * counters, and one condition variable announces changes in both directions: callbacks wake the
 * test, and the test wakes callbacks it has been holding back. The server's own list of requests
 * shows what was really asked for.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "engine/Settings.h"
#include "java/Calls.h"
#include "java/ClassNames.h"
#include "java/QfnDownloader.h"
#include "java/Registry.h"
#include "support/LocalServer.h"

namespace {

using namespace java;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

const std::string kDownloader = classes::kQfnDownloader;
const std::string kTask = classes::kQfnDownloaderTask;
// The JNI descriptor of the task class, used to build method signatures. It reads kTask, so it
// must stay below it: globals in one file are initialised from top to bottom.
const std::string kTaskType = "L" + kTask + ";";

// What the native task methods saw, per task id.
struct TaskLog {
    int status = 0;
    int64_t length = 0;
    std::string body;
    bool completed = false;
    bool failed = false;
    std::string error;
    std::thread::id thread;
};

// The files are made once for the suite, while the server, the native methods and the log are new
// for each test. The native methods capture this fixture, so they must be unregistered before it
// is destroyed.
class QfnDownloaderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test runs that overlap from sharing, and then deleting, the same
        // folder.
        dataDir = fs::temp_directory_path() / ("mivy-downloader-" + std::to_string(::getpid()));
        fs::create_directories(dataDir / "resources/files/img");
        std::ofstream(dataDir / "resources/files/a.txt") << "first file";
        // Large enough to show whether a long body is put together completely, whereas a.txt has
        // just 10 bytes.
        std::ofstream(dataDir / "resources/files/img/b.bin", std::ios::binary) << std::string(200000, 'b');
        // Makes n0 to n5, each holding its own digit.
        for (int i = 0; i < 6; ++i) std::ofstream(dataDir / ("resources/files/n" + std::to_string(i))) << i;
    }
    static void TearDownTestSuite() { fs::remove_all(dataDir); }

    void SetUp() override {
        server = std::make_unique<support::LocalServer>(support::LocalServer::Options{false, dataDir.string()});
        ASSERT_TRUE(server->start()) << server->error();
        auto& r = Registry::shared();
        // The arguments are the handle, the task id, the HTTP status and the length. The result
        // decides whether the task goes on to its data.
        r.registerNative(kTask, "nativeOnTaskReceiveResponse", "(JIIJ)Z", [this](const Arguments& a) {
            std::unique_lock<std::mutex> lock(mutex);
            EXPECT_EQ(a[0].asLong(), kHandle);
            auto& t = tasks[a[1].asInt()];
            t.status = a[2].asInt();
            t.length = a[3].asLong();
            t.thread = std::this_thread::get_id();
            // Counts the responses in progress and keeps the highest count seen, which the
            // transfer limit test compares with the limit.
            maxRunning = std::max(maxRunning, ++running);
            changed.notify_all();
            // Waiting releases the mutex, so other callbacks and the test can go on while this
            // worker is held. With holdResponses false it returns at once.
            changed.wait(lock, [this] { return !holdResponses; });
            // Any status but 200 gives false, and the task then ends with an error and no data.
            return Value(t.status == 200);
        });
        r.registerNative(kTask, "nativeOnTaskReceiveData", "(JI[BI)V", [this](const Arguments& a) {
            std::lock_guard<std::mutex> lock(mutex);
            Bytes b = a[2].asBytes();
            EXPECT_EQ(static_cast<int>(b.size()), a[3].asInt());
            // Appends, so a body that arrives in several pieces is joined in order.
            tasks[a[1].asInt()].body.append(b.begin(), b.end());
            return Value();
        });
        r.registerNative(kTask, "nativeOnTaskComplete", "(JILjava/lang/String;)V", [this](const Arguments& a) {
            std::lock_guard<std::mutex> lock(mutex);
            auto& t = tasks[a[1].asInt()];
            // A task that ends without a response still has status 0 and was never counted as
            // running, so it must not be subtracted.
            if (t.status) --running;
            t.completed = true;
            // A null error string means success. The flag is kept separately from the text, so a
            // failure is known even if its message is empty.
            t.failed = !a[2].isNull();
            t.error = a[2].asString();
            ++completed;
            changed.notify_all();
            return Value();
        });
    }

    void TearDown() override {
        auto& r = Registry::shared();
        r.unregisterNative(kTask, "nativeOnTaskReceiveResponse", "(JIIJ)Z");
        r.unregisterNative(kTask, "nativeOnTaskReceiveData", "(JI[BI)V");
        r.unregisterNative(kTask, "nativeOnTaskComplete", "(JILjava/lang/String;)V");
        // The online flag is static, so a test that switched it off would affect the ones after
        // it.
        QfnDownloader::setOnline(true);
    }

    ObjectRef makeDownloader(int transfers) {
        return callStaticObject(kDownloader, "create", "(I)L" + kDownloader + ";", {Value(transfers)});
    }

    // Creates a task, gives it a header and queues it. The id that send returns is the one the
    // native methods receive, so it serves as the key into tasks.
    int send(const ObjectRef& downloader, const std::string& name) {
        ObjectRef task = callObject(downloader, "createTask", "(Ljava/lang/String;J)" + kTaskType,
                                    {Value(fileUrl(name)), Value(kHandle)});
        callVoid(task, "addHeader", "(Ljava/lang/String;Ljava/lang/String;)V", {Value("User-Agent"), Value("test-agent")});
        return callInt(downloader, "send", "(" + kTaskType + ")I", {Value(task)});
    }

    std::string fileUrl(const std::string& name) const {
        return server->baseUrl() + "/resources/get_file.php?dl_name=" + name + "&dl_digest=x";
    }

    // Waits until at least count tasks have ended since the fixture was made, failed ones
    // included. Gives false if 20 seconds pass first.
    bool waitForCompleted(int count) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, 20s, [&] { return completed >= count; });
    }

    static inline fs::path dataDir;
    // Wider than 32 bits, so a handle cut down to an int on its way through Java would come back
    // as 0x34567890 and fail the check.
    static constexpr int64_t kHandle = 0x1234567890;
    std::unique_ptr<support::LocalServer> server;
    std::mutex mutex;
    std::condition_variable changed;
    std::map<int, TaskLog> tasks;
    int running = 0;
    int maxRunning = 0;
    bool holdResponses = false;
    int completed = 0;
};

TEST_F(QfnDownloaderTest, FilesArriveThroughTheNativeMethodsOnWorkerThreads) {
    ObjectRef downloader = makeDownloader(4);
    ASSERT_NE(downloader, nullptr);
    int a = send(downloader, "a.txt");
    int b = send(downloader, "img/b.bin");
    EXPECT_NE(a, b);
    ASSERT_TRUE(waitForCompleted(2));
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(tasks[a].status, 200);
    // The text "first file" is 10 bytes long.
    EXPECT_EQ(tasks[a].length, 10);
    EXPECT_EQ(tasks[a].body, "first file");
    EXPECT_FALSE(tasks[a].failed);
    EXPECT_EQ(tasks[b].body, std::string(200000, 'b'));
    EXPECT_NE(tasks[a].thread, std::this_thread::get_id());
    auto got = server->received("/resources/get_file.php");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].userAgent, "test-agent");
}

TEST_F(QfnDownloaderTest, ARefusedStatusEndsTheTaskWithAnErrorAndNoData) {
    ObjectRef downloader = makeDownloader(4);
    int missing = send(downloader, "no_such_file");
    // A name that climbs out of the files folder is answered just like a missing file.
    int escaping = send(downloader, "../manifest.json");
    ASSERT_TRUE(waitForCompleted(2));
    std::lock_guard<std::mutex> lock(mutex);
    for (int id : {missing, escaping}) {
        EXPECT_EQ(tasks[id].status, 404);
        EXPECT_TRUE(tasks[id].failed);
        EXPECT_FALSE(tasks[id].error.empty());
        EXPECT_TRUE(tasks[id].body.empty());
    }
}

TEST_F(QfnDownloaderTest, NoMoreTransfersRunAtOnceThanTheDownloaderAllows) {
    // Each transfer holds its worker inside the response method until the test lets it go.
    holdResponses = true;
    ObjectRef downloader = makeDownloader(2);
    for (const char* name : {"n0", "n1", "n2", "n3", "n4", "n5"}) send(downloader, name);
    {
        std::unique_lock<std::mutex> lock(mutex);
        // Reaching 2 means both workers are inside the response method, so the count of requests
        // below is taken at a settled moment.
        ASSERT_TRUE(changed.wait_for(lock, 20s, [&] { return running == 2; }));
    }
    // Both workers are held: the other four files have not even been asked for.
    EXPECT_EQ(server->received("/resources/get_file.php").size(), 2u);
    {
        std::lock_guard<std::mutex> lock(mutex);
        holdResponses = false;
    }
    // The held workers sleep on this condition variable and would not see the cleared flag without
    // being woken.
    changed.notify_all();
    ASSERT_TRUE(waitForCompleted(6));
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(maxRunning, 2);
    for (auto& [id, t] : tasks) EXPECT_EQ(t.status, 200) << id;
}

TEST_F(QfnDownloaderTest, AReleasedDownloaderCallsBackNoMore) {
    // The server holds the replies: the transfer is still running when the downloader goes.
    ASSERT_TRUE(server->script("/resources/get_file.php", R"([{"holdUntil":"never"},{"holdUntil":"never"}])"));
    // One transfer at a time, so a.txt is running or about to run and n1 has to queue behind it.
    ObjectRef downloader = makeDownloader(1);
    send(downloader, "a.txt");
    send(downloader, "n1");
    downloader.reset();  // stops the running transfer and drops the queued one, then returns
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(completed, 0);
}

TEST_F(QfnDownloaderTest, ATaskWithRequestDataIsAPost) {
    ObjectRef downloader = makeDownloader(4);
    ObjectRef task = callObject(downloader, "createTask", "(Ljava/lang/String;J)" + kTaskType,
                                {Value(server->baseUrl() + "/resources/get_manifest.php"), Value(kHandle)});
    // Giving the task request data is what turns the request into a POST.
    callVoid(task, "setRequestData", "(Ljava/lang/String;)V", {Value("digest=&data=%7B%7D")});
    int id = callInt(downloader, "send", "(" + kTaskType + ")I", {Value(task)});
    ASSERT_TRUE(waitForCompleted(1));
    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(tasks[id].status, 403) << "the server refuses an unsigned manifest request";
        EXPECT_TRUE(tasks[id].failed);
    }
    auto got = server->received("/resources/get_manifest.php");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    // The server has decoded the form field: %7B%7D is the escaped form of {}.
    EXPECT_EQ(got[0].data, "{}");
}

TEST_F(QfnDownloaderTest, ReportsWhetherTheDeviceIsOnline) {
    ObjectRef downloader = makeDownloader(4);
    EXPECT_TRUE(callBool(downloader, "isOnline", "()Z"));
    QfnDownloader::setOnline(false);
    EXPECT_FALSE(callBool(downloader, "isOnline", "()Z"));
}

}  // namespace
