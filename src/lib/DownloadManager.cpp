/*
 * Fetches a JSON manifest by POST, queues the assets that are not yet stored and starts the
 * downloader on them. A small SQLite database in the caches folder, with one table per manifest
 * name, records the name and digest of files the downloader reports done, and the next manifest is
 * compared with those records. The downloader is configured and filled before executeDownload, and
 * left alone while a run goes on. The manifest's mutex guards the connection, as lookups and
 * records can come from different threads. manifestCallback gets two flags: whether the manifest
 * was accepted, and whether downloading runs.
 */
#include "lib/DownloadManager.h"

#include <rapidjson/document.h>
#include <sqlite3.h>

#include <vector>

#include "engine/FileSystem.h"
#include "engine/JsonReader.h"
#include "engine/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "lib/FileUtils.h"
#include "lib/StrUtils.h"

namespace qfn {

namespace {

constexpr const char* kLogArea = "download";
constexpr const char* kDatabaseName = "downloadManagerManifest.db";
constexpr const char* kCachesScheme = "caches://";
// Another manager's connection may be writing a row; wait for it rather than fail.
constexpr int kBusyTimeoutMs = 5000;

// The storage folder a manifest names: "caches://<folder>" below the caches folder, or a folder
// below the writable folder. Empty when it would lie elsewhere.
std::string storageFolder(const std::string& path) {
    const bool caches = StrUtils::hasPrefix(path, kCachesScheme);
    std::string folder = caches ? path.substr(std::string(kCachesScheme).size()) : path;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    if (folder.empty()) return caches ? FileUtils::getCachesPath() : std::string();
    if (!engine::FileSystem::isSafeRelativePath(folder)) return {};
    // The folder is appended directly, so getCachesPath() has to end with a slash.
    return caches ? FileUtils::getCachesPath() + folder : engine::FileSystem::shared().writePath(folder);
}

}  // namespace

// ---- the manifest database ----

DownloadManager::Manifest::~Manifest() { close(); }

std::string DownloadManager::Manifest::getDatabasePath() { return FileUtils::getCachesPath() + kDatabaseName; }

std::string DownloadManager::Manifest::quotedTable() const {
    // A table name cannot be bound as a parameter, so it is quoted into the SQL text with inner
    // quotes doubled: a"b becomes "a""b".
    std::string quoted = "\"";
    for (char c : name_) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

bool DownloadManager::Manifest::setup(const std::string& name) {
    // A NUL would end the SQL text early, since the statements are passed to SQLite as C strings.
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    name_ = name;
    if (openTable()) return true;
    // The database only remembers what was fetched, and every file can be fetched again: one
    // that does not open or read (cut, overwritten, a folder in its place) is made anew rather
    // than fail every start until the app's data is wiped.
    engine::logf(engine::LogLevel::Warning, kLogArea, "the download records do not open; they are made anew");
    // openTable() can fail with the connection still open, and it has to be closed before its
    // files are removed.
    closeLocked();
    const std::string path = getDatabasePath();
    auto& files = engine::FileSystem::shared();
    // The side files go too, as SQLite could otherwise apply an old journal or log to the new
    // database.
    for (const std::string& part : {path, path + "-journal", path + "-wal", path + "-shm"}) {
        if (!files.removeFile(part)) files.removeDirectory(part);
    }
    return openTable();
}

bool DownloadManager::Manifest::openTable() {
    // An open connection is kept for further manifests, so the damage check runs once per opening,
    // while the table and the lookup are prepared on each setup.
    if (!db_) {
        const std::string path = getDatabasePath();
        engine::FileSystem::shared().createDirectory(FileUtils::getDirName(path));
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                            nullptr) != SQLITE_OK) {
            engine::logf(engine::LogLevel::Warning, kLogArea, "cannot open {}: {}", path,
                         db_ ? sqlite3_errmsg(db_) : "out of memory");
            // A failed open may still give back a handle that has to be closed; closing null does
            // nothing.
            sqlite3_close(db_);
            db_ = nullptr;
            return false;
        }
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        // A file cut short or overwritten may still open; its pages tell. The records are a few
        // rows, so the check is quick.
        // Another manager writing its rows keeps it busy: that is no damage.
        sqlite3_stmt* check = nullptr;
        const int prepared = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
        const int stepped = prepared == SQLITE_OK ? sqlite3_step(check) : prepared;
        // quick_check answers with the single row "ok" when it finds nothing wrong and otherwise
        // with rows that describe the damage, so the first row is enough.
        const unsigned char* said = stepped == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
        const bool intact = stepped == SQLITE_BUSY || stepped == SQLITE_LOCKED ||
                            (said && std::string(reinterpret_cast<const char*>(said)) == "ok");
        sqlite3_finalize(check);
        if (!intact) {
            engine::logf(engine::LogLevel::Warning, kLogArea, "{} is damaged: {}", path, sqlite3_errmsg(db_));
            return false;
        }
    }
    const std::string table = quotedTable();
    const std::string create = "CREATE TABLE IF NOT EXISTS " + table +
                               " (name VARCHAR(255) NOT NULL PRIMARY KEY, digest VARCHAR(64) NOT NULL)";
    if (sqlite3_exec(db_, create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        engine::logf(engine::LogLevel::Warning, kLogArea, "cannot make the table of {}: {}", name_, sqlite3_errmsg(db_));
        return false;
    }
    // The table name is part of the statement's text, so the lookup prepared for an earlier
    // manifest cannot serve this one.
    sqlite3_finalize(lookup_);
    lookup_ = nullptr;
    const std::string select = "SELECT COUNT(*) FROM " + table + " WHERE name = ?1 AND digest = ?2";
    return sqlite3_prepare_v2(db_, select.c_str(), -1, &lookup_, nullptr) == SQLITE_OK;
}

bool DownloadManager::Manifest::exist(const std::string& name, const std::string& digest) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!lookup_) return false;
    sqlite3_reset(lookup_);
    sqlite3_clear_bindings(lookup_);
    // SQLITE_TRANSIENT makes SQLite take its own copy of the text, so the binding does not depend
    // on the caller's string.
    sqlite3_bind_text(lookup_, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(lookup_, 2, digest.data(), static_cast<int>(digest.size()), SQLITE_TRANSIENT);
    // COUNT(*) gives a row even when nothing matches, so the count decides, not the row. A known
    // name with another digest counts 0, and the file is fetched again.
    const bool found = sqlite3_step(lookup_) == SQLITE_ROW && sqlite3_column_int64(lookup_, 0) > 0;
    // Ends the read now; a statement left half-way could keep its read lock on a database that
    // other connections write to.
    sqlite3_reset(lookup_);
    return found;
}

bool DownloadManager::Manifest::replace(const std::string& name, const std::string& digest) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!db_) return false;
    // The name is the primary key, so a new digest takes the place of the old row and each file
    // keeps one row.
    const std::string insert = "INSERT OR REPLACE INTO " + quotedTable() + " (name, digest) VALUES (?1, ?2)";
    sqlite3_stmt* statement = nullptr;
    bool ok = sqlite3_prepare_v2(db_, insert.c_str(), -1, &statement, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_bind_text(statement, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, digest.data(), static_cast<int>(digest.size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(statement) == SQLITE_DONE;
    }
    if (!ok) engine::logf(engine::LogLevel::Warning, kLogArea, "cannot record {}: {}", name, sqlite3_errmsg(db_));
    sqlite3_finalize(statement);
    return ok;
}

void DownloadManager::Manifest::close() {
    std::lock_guard<std::mutex> lock(mutex_);
    closeLocked();
}

// Expects the mutex to be held: setup() calls this under its own lock, and a std::mutex cannot be
// locked twice by one thread.
void DownloadManager::Manifest::closeLocked() {
    // Statements go before the connection, because sqlite3_close refuses while one is not
    // finalized. Both calls accept null, so closing twice does nothing more.
    sqlite3_finalize(lookup_);
    lookup_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
}

// ---- the manager ----

DownloadManager::DownloadManager()
    : downloader_(std::make_unique<Downloader>()), self_(std::make_shared<DownloadManager*>(this)) {
    // Set once, before any transfer can call it.
    downloader_->setCompletionCallback([this](const std::string& name, const std::string& digest) {
        onDownloaded(name, digest);
    });
}

DownloadManager::~DownloadManager() {
    // The download threads record files through the manifest: stop them first.
    downloader_.reset();
    manifest_.reset();
}

void DownloadManager::setUserAgent(const std::string& userAgent) { downloader_->setUserAgent(userAgent); }

void DownloadManager::setRequestData(const std::string& data) { downloader_->setRequestData(data); }

void DownloadManager::downloadUpdatedFiles(const std::string& manifestURL) {
    auto* request = engine::net::HttpRequest::create();
    request->setUrl(manifestURL);
    request->setMethod(engine::net::HttpMethod::Post);
    request->addHeader("User-Agent:" + downloader_->userAgent());
    if (!downloader_->requestData().empty()) request->setBody(downloader_->requestData());
    // The response may arrive after this manager is gone. The request holds only a weak pointer,
    // which no longer locks once self_ is destroyed, so the callback then does nothing.
    std::weak_ptr<DownloadManager*> self = self_;
    request->setCallback([self](engine::net::HttpClient* client, engine::net::HttpResponse* response) {
        if (auto alive = self.lock()) (*alive)->onReceiveManifestResponse(client, response);
    });
    engine::net::HttpClient::shared().send(request);
}

void DownloadManager::downloadAllFiles(const std::string& manifestURL) {
    // An open connection would go on writing into the deleted file.
    if (manifest_) manifest_->close();
    auto& files = engine::FileSystem::shared();
    const std::string path = Manifest::getDatabasePath();
    // With the records gone no asset counts as stored, so the manifest requested below queues
    // everything it lists under an allowed path.
    files.removeFile(path);
    files.removeFile(path + "-journal");
    downloadUpdatedFiles(manifestURL);
}

bool DownloadManager::retryDownload() { return downloader_->executeDownload(true); }

DownloadManager::Context* DownloadManager::getContext() {
    context_.state = downloader_->state();
    // Files done first: a file stored in between shows in the share, never a share behind the count.
    context_.filesDone = downloader_->filesDone();
    context_.progress = downloader_->getProgress();
    context_.filesInRun = downloader_->filesInRun();
    context_.archiveEntriesVisited = downloader_->archiveEntriesVisited();
    context_.archiveEntries = downloader_->archiveEntries();
    // Points at a member that the next call overwrites, and that lives only as long as the
    // manager.
    return &context_;
}

void DownloadManager::rejectManifest(const std::string& why) {
    engine::logf(engine::LogLevel::Warning, kLogArea, "manifest refused: {}", why);
    ManifestCallback callback = manifestCallback;  // the callback may replace this manager
    if (callback) callback(false, false);
}

bool DownloadManager::readManifest(const std::string& body, ManifestDocument& out, std::string& why) {
    rapidjson::Document json;
    std::string parseError;
    if (!engine::JsonReader::parse(body, json, &parseError)) {
        why = "not JSON (" + parseError + ")";
        return false;
    }
    if (!json.IsObject()) {
        why = "not a JSON object";
        return false;
    }
    // Answers null both for a missing key and for a value that is not a string, so one null test
    // covers the two cases.
    auto text = [&](const char* key) -> const rapidjson::Value* {
        auto it = json.FindMember(key);
        return it != json.MemberEnd() && it->value.IsString() ? &it->value : nullptr;
    };
    const rapidjson::Value* name = text("manifestName");
    const rapidjson::Value* url = text("requestURL");
    const rapidjson::Value* storage = text("storagePath");
    auto assets = json.FindMember("assets");
    if (!name || !url || !storage || assets == json.MemberEnd() || !assets->value.IsObject()) {
        why = "a key is missing or of another type";
        return false;
    }
    // The length is passed along because a JSON string may hold a NUL, at which a plain C string
    // would be cut.
    const std::string storagePath(storage->GetString(), storage->GetStringLength());
    out.storageFolder = storageFolder(storagePath);
    if (out.storageFolder.empty()) {
        why = "storage path \"" + storagePath + "\" is not below the app's folders";
        return false;
    }
    out.name.assign(name->GetString(), name->GetStringLength());
    out.requestURL.assign(url->GetString(), url->GetStringLength());
    out.assets.clear();
    for (const auto& member : assets->value.GetObject()) {
        std::string assetName(member.name.GetString(), member.name.GetStringLength());
        if (!member.value.IsObject()) {
            why = "asset " + assetName + " is not an object";
            return false;
        }
        auto digest = member.value.FindMember("digest");
        if (digest == member.value.MemberEnd() || !digest->value.IsString()) {
            why = "asset " + assetName + " has no digest";
            return false;
        }
        if (!engine::FileSystem::isSafeRelativePath(assetName)) {
            engine::logf(engine::LogLevel::Warning, kLogArea, "asset {} leaves the storage folder; skipped", assetName);
            // An unsafe path drops just this asset, while a malformed entry above refuses the
            // whole manifest.
            continue;
        }
        // Only a JSON true marks an archive; a missing key or any other value, such as 1 or
        // "true", means a plain file.
        auto compressed = member.value.FindMember("compressed");
        out.assets.push_back({std::move(assetName),
                              std::string(digest->value.GetString(), digest->value.GetStringLength()),
                              compressed != member.value.MemberEnd() && compressed->value.IsTrue()});
    }
    return true;
}

void DownloadManager::onReceiveManifestResponse(engine::net::HttpClient*, engine::net::HttpResponse* response) {
    if (!response || response->statusCode() != 200 || response->body().empty()) {
        // A 404 with an empty body is logged as "status 404, 0 bytes".
        return rejectManifest(response ? "status " + std::to_string(response->statusCode()) + ", " +
                                             std::to_string(response->body().size()) + " bytes"
                                       : "no response");
    }
    ManifestDocument manifest;
    std::string why;
    if (!readManifest(response->body(), manifest, why)) return rejectManifest(why);

    // The download threads read the downloader's settings and queue while a run goes on; a second
    // manifest then leaves them alone (its files would be fetched twice at once).
    if (downloader_->state() == Downloader::kStateDownloading) {
        engine::Log::warning(kLogArea, "a manifest arrived while files are downloading; it starts nothing");
        ManifestCallback callback = manifestCallback;
        if (callback) callback(true, false);
        return;
    }
    // Made once and then reused, so the pointer that onDownloaded reads does not change during a
    // later run.
    if (!manifest_) manifest_ = std::make_unique<Manifest>();
    if (!manifest_->setup(manifest.name)) return rejectManifest("the manifest database cannot be set up");
    downloader_->setRequestURL(manifest.requestURL);
    downloader_->setStoragePath(manifest.storageFolder);
    // Adds a slash only where there is none, as the caches folder itself already ends with one and
    // a folder named below it does not.
    const std::string folder = manifest.storageFolder + (StrUtils::hasSuffix(manifest.storageFolder, "/") ? "" : "/");
    for (const ManifestDocument::Asset& asset : manifest.assets) {
        // A record says the file arrived whole; the file may have been damaged since. An archive
        // is unpacked and gone, so its record alone speaks for it.
        const bool stored = manifest_->exist(asset.name, asset.digest) &&
                            (asset.compressed || Downloader::fileMatchesDigest(folder + asset.name, asset.digest));
        // Queues what has no matching record, and also a recorded plain file whose contents on
        // disk no longer give the digest.
        if (!stored) downloader_->enqueueEntity(asset.name, asset.digest, asset.compressed);
    }
    downloader_->permitBackgroundExecution();
    const bool running = downloader_->executeDownload(false);
    // Copied before the call, as in rejectManifest, because the callback may delete this manager;
    // nothing of it is touched afterwards.
    ManifestCallback callback = manifestCallback;
    if (callback) callback(true, running);
}

void DownloadManager::onDownloaded(const std::string& name, const std::string& digest) {
    // Recorded only when the downloader reports the file done, so one that was cut off has no row
    // with its new digest and is queued again by the next manifest.
    if (manifest_) manifest_->replace(name, digest);
}

}  // namespace qfn
