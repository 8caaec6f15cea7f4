/*
 * Reads one JSON settings file into memory and answers lookups by dotted path, with a default for
 * what is missing or of the wrong kind. Loading runs in a fixed order: find the file, create it if
 * absent, complete it from the built-in template, parse it, make missing key files, and only then
 * put the new document in place. Completing and key making apply only to files marked as
 * generated. Work on files that several processes may start at once is guarded by a lock on the
 * folder, and the document in memory and its path by mutex_.
 */
#include "engine/Settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/JsonReader.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine {

struct Settings::Document {
    rapidjson::Document json;
};

namespace {

const char* kArea = "settings";
// A timeout longer than a day is a mistake in the file; the default stands in for it (and the
// HTTP client's milliseconds never overflow).
constexpr int64_t kMaxTimeoutSeconds = 24 * 3600;

// Splits at every dot and keeps empty parts: keys.publicKey gives two keys, and an empty path
// gives one empty key, so it does not stand for the whole document. A member whose name contains a
// dot cannot be reached.
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '.') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

// Goes down one object level per key and gives null as soon as a key is missing or the value
// reached is not an object. The pointer leads into the document, so it holds only while that
// document is neither changed nor replaced; lookups in doc_ keep mutex_ for that time.
const rapidjson::Value* find(const rapidjson::Value& root, const std::string& path) {
    const rapidjson::Value* v = &root;
    for (const auto& key : splitPath(path)) {
        if (!v->IsObject()) return nullptr;
        auto it = v->FindMember(key.c_str());
        if (it == v->MemberEnd()) return nullptr;
        v = &it->value;
    }
    return v;
}

rapidjson::Value& findOrCreate(rapidjson::Document& doc, const std::string& path) {
    rapidjson::Value* v = &doc;
    auto& alloc = doc.GetAllocator();
    for (const auto& key : splitPath(path)) {
        // Anything on the way that is not an object is replaced by one and its old value is lost:
        // setting realtime.port when realtime is a string drops the string.
        if (!v->IsObject()) v->SetObject();
        auto it = v->FindMember(key.c_str());
        if (it == v->MemberEnd()) {
            v->AddMember(rapidjson::Value(key.c_str(), alloc), rapidjson::Value(), alloc);
            it = v->FindMember(key.c_str());
        }
        v = &it->value;
    }
    return *v;
}

std::string executableDirectory() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec).string();
    return exe.parent_path().string();
}

// The checkout the binary runs from: the nearest ancestor holding the build's top-level files.
std::string findSourceRoot(fs::path from) {
    std::error_code ec;
    // Looks at the starting folder and at most seven above it. From /work/game/build/bin a
    // checkout at /work/game is tried on the third round.
    for (int i = 0; i < 8 && !from.empty(); ++i) {
        if (fs::exists(from / "CMakePresets.json", ec) && fs::is_directory(from / "platform", ec) &&
            fs::is_directory(from / "server", ec)) {
            return from.string();
        }
        if (from == from.parent_path()) break;
        from = from.parent_path();
    }
    return {};
}

std::string randomKeyText(size_t length) {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string out;
    unsigned char byte = 0;
    while (out.size() < length) {
        // A failed draw gives an empty text rather than a short key; developmentText checks the
        // length and gives up.
        if (RAND_bytes(&byte, 1) != 1) return {};
        // 248 is 4 times 62, so each symbol has exactly four byte values. Taking 248 to 255 as
        // well would give the first eight letters a fifth one.
        if (byte >= 248) continue;  // keep the draw uniform over 62 symbols
        out += alphabet[byte % 62];
    }
    return out;
}

// Writes through a temporary name and a rename, so a reader never sees half a file.
bool writeFileAtomically(const fs::path& path, const std::string& bytes, mode_t mode) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    // The process number keeps two processes writing the same file from sharing a temporary one.
    // It stays in the same folder because a rename replaces a file in one step only within one
    // file system.
    tmp += ".tmp" + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    if (fd < 0) return false;
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) {
            ::close(fd);
            fs::remove(tmp, ec);
            return false;
        }
        written += static_cast<size_t>(n);
    }
    ::close(fd);
    fs::rename(tmp, path, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

// Serialises first-use generation between processes (tests start many at once): an exclusive
// lock on the folder that receives the files.
class FolderLock {
public:
    // flock works on any open descriptor, so the folder itself serves and no lock file is left
    // behind. The call waits until another holder lets go, and the kernel frees the lock if a
    // process dies while holding it.
    explicit FolderLock(const fs::path& folder) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~FolderLock() {
        if (fd_ >= 0) {
            ::flock(fd_, LOCK_UN);
            ::close(fd_);
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

bool generateKeyPair(const fs::path& privatePath, const fs::path& publicPath) {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    if (!key) return false;
    bool ok = false;
    BIO* pem = BIO_new(BIO_s_mem());
    unsigned char* der = nullptr;
    int derLength = 0;
    if (pem && PEM_write_bio_PrivateKey(pem, key, nullptr, nullptr, 0, nullptr, nullptr) == 1) {
        char* data = nullptr;
        long length = BIO_get_mem_data(pem, &data);
        std::string privateText(data, static_cast<size_t>(length));
        derLength = i2d_PUBKEY(key, &der);
        if (derLength > 0) {
            std::string publicBytes(reinterpret_cast<char*>(der), static_cast<size_t>(derLength));
            // The private file goes first: if writing the public one then fails, the next load
            // finds a private key and derivePublicKey makes the rest from it. The other order
            // could leave a public key whose private half is lost.
            ok = writeFileAtomically(privatePath, privateText, 0600) &&
                 writeFileAtomically(publicPath, publicBytes, 0644);
        }
        OPENSSL_cleanse(data, static_cast<size_t>(length));
    }
    OPENSSL_free(der);
    BIO_free(pem);
    EVP_PKEY_free(key);
    return ok;
}

// The public half again from an existing private key (its DER file was removed).
bool derivePublicKey(const fs::path& privatePath, const fs::path& publicPath) {
    FILE* f = std::fopen(privatePath.c_str(), "rb");
    if (!f) return false;
    EVP_PKEY* key = PEM_read_PrivateKey(f, nullptr, nullptr, nullptr);
    std::fclose(f);
    if (!key) return false;
    unsigned char* der = nullptr;
    int derLength = i2d_PUBKEY(key, &der);
    bool ok = derLength > 0 &&
              writeFileAtomically(publicPath, std::string(reinterpret_cast<char*>(der),
                                                           static_cast<size_t>(derLength)),
                                  0644);
    OPENSSL_free(der);
    EVP_PKEY_free(key);
    return ok;
}

// The development file: the local server's address and fresh keys. The placeholders of the
// template are filled with random keys; the template itself holds no secret.
const char* kDevelopmentTemplate = R"({
  "generated": true,
  "product": {"name": "MivyBird", "buildVersion": "1.0.0", "displayVersion": "1.0.0"},
  "api": {"host": "127.0.0.1:8765", "connectTimeout": 10, "timeout": 30},
  "download": {"host": "127.0.0.1:8765", "maxTransfers": 4},
  "realtime": {"host": "127.0.0.1", "port": 3333},
  "aesKeys": [
    {"role": "http", "length": 16, "key": "@http@"},
    {"role": "sort", "length": 16, "key": "@sort@"},
    {"role": "suspendedBattle", "length": 16, "key": "@suspendedBattle@"},
    {"role": "combo", "length": 16, "key": "@combo@"}
  ],
  "reverseDomainPrefix": "org.example",
  "appIdentifier": "org.example.mivy",
  "share": {
    "lineMessageUrl": "http://line.me/R/msg/text/?",
    "shareUrl": "http://127.0.0.1:8765/share/",
    "shareText": "ミビィで遊んでいます！",
    "invitationHost": "versus",
    "birdShareHead": "イライラするけどハマる無料アプリ『ミビィバード』で",
    "birdShareTail": "点とったよ！アプリ名で検索して挑戦してね http://127.0.0.1:8765/official/ #ミビィバード",
    "birdOfficialSiteUrl": "http://127.0.0.1:8765/official/?from=mivybird"
  },
  "store": {
    "googlePlayUrl": "http://127.0.0.1:8765/store/googleplay",
    "appStoreUrl": "http://127.0.0.1:8765/store/appstore"
  },
  "urls": {
    "officialSite": "http://127.0.0.1:8765/official/",
    "sns": "http://127.0.0.1:8765/sns/",
    "inquiry": "http://127.0.0.1:8765/inquiry/",
    "makerSite": "http://127.0.0.1:8765/maker",
    "infoHost": "127.0.0.1:8765",
    "arenaDetailHost": "127.0.0.1:8765"
  },
  "java": {
    "mainActivityClass": "org/example/mivy/MainActivity",
    "nativeGlueClass": "org/example/mivy/NativeGlue",
    "noahPassClass": "org/example/mivy/NoahPass",
    "partytrackClass": "org/example/partytrack/Track"
  },
  "sdk": {"crashlyticsLibrary": "libcrashlytics.so", "offerWallAvailable": false},
  "keys": {"publicKey": "assets/other/public_key.der", "privateKey": "server/keys/dev_private_key.pem",
           "storePublicKey": "server/keys/dev_store_public_key.der",
           "storePrivateKey": "server/keys/dev_store_private_key.pem"},
  "server": {"port": 8765, "dataDir": "server/data"},
  "iab": {"products": [
    {"id": "stone_001", "title": "魔法石 1個", "price": "¥120"},
    {"id": "stone_010", "title": "魔法石 10個", "price": "¥1,000"},
    {"id": "stone_5000", "title": "魔法石 5000個", "price": "¥98,000"}
  ]}
}
)";

std::string developmentText() {
    std::string text = kDevelopmentTemplate;
    // Each role here must have its placeholder in the template, or the whole text is given up as
    // empty. A role added only to the template would keep its placeholder as the key.
    for (const char* role : {"http", "sort", "suspendedBattle", "combo"}) {
        std::string mark = std::string("@") + role + "@";
        std::string key = randomKeyText(16);
        size_t at = text.find(mark);
        if (key.size() != 16 || at == std::string::npos) return {};
        text.replace(at, mark.size(), key);
    }
    return text;
}

// An absolute path in the file is used as it stands, a relative one counts from the given base
// folder, and an empty one stays empty instead of naming that folder.
fs::path resolve(const fs::path& base, const std::string& relative) {
    if (relative.empty()) return {};
    fs::path p(relative);
    return p.is_absolute() ? p : base / p;
}

// A generated (development) file also owns its key pairs (the game server's and the app store's):
// make the ones that are missing.
void ensureDevelopmentKeys(const fs::path& base, const rapidjson::Value& root) {
    // Only a file whose generated member is true gets keys made for it; for any other the key
    // files are left alone, present or not.
    const rapidjson::Value* generated = find(root, "generated");
    if (!generated || !generated->IsBool() || !generated->GetBool()) return;
    for (const auto& [publicName, privateName] : {std::pair{"keys.publicKey", "keys.privateKey"},
                                                  std::pair{"keys.storePublicKey", "keys.storePrivateKey"}}) {
        const rapidjson::Value* pub = find(root, publicName);
        const rapidjson::Value* priv = find(root, privateName);
        if (!pub || !priv || !pub->IsString() || !priv->IsString()) continue;
        fs::path publicPath = resolve(base, pub->GetString());
        fs::path privatePath = resolve(base, priv->GetString());
        std::error_code ec;
        // The usual case, with both files there, needs no lock. The checks below are made again
        // under it, since another process may have made the pair while this one waited.
        if (fs::exists(publicPath, ec) && fs::exists(privatePath, ec)) continue;
        FolderLock lock(base);
        if (!fs::exists(privatePath, ec)) {
            if (!generateKeyPair(privatePath, publicPath)) Log::error(kArea, "could not create the development key pair");
        } else if (!fs::exists(publicPath, ec)) {
            if (!derivePublicKey(privatePath, publicPath)) Log::error(kArea, "could not write the public key");
        }
    }
}

// Adds to `into` every member of `from` it lacks, object by object; in "aesKeys" every key of a
// role it lacks. Answers whether anything was added.
bool addMissing(rapidjson::Value& into, const rapidjson::Value& from, rapidjson::Document::AllocatorType& allocator,
                bool keyList = false) {
    bool added = false;
    if (keyList) {
        if (!into.IsArray() || !from.IsArray()) return false;
        for (const rapidjson::Value& entry : from.GetArray()) {
            auto role = entry.FindMember("role");
            if (role == entry.MemberEnd() || !role->value.IsString()) continue;
            bool held = false;
            for (const rapidjson::Value& mine : into.GetArray()) {
                auto r = mine.IsObject() ? mine.FindMember("role") : mine.MemberEnd();
                if (mine.IsObject() && r != mine.MemberEnd() && r->value == role->value) held = true;
            }
            if (held) continue;
            into.PushBack(rapidjson::Value(entry, allocator), allocator);
            added = true;
        }
        return added;
    }
    if (!into.IsObject() || !from.IsObject()) return false;
    // Values already there win. An api object that holds only a host gains connectTimeout and
    // timeout and keeps its host; a value of another kind than the template's is left as it is,
    // and so is a list other than aesKeys.
    for (const auto& member : from.GetObject()) {
        auto mine = into.FindMember(member.name);
        if (mine == into.MemberEnd()) {
            into.AddMember(rapidjson::Value(member.name, allocator), rapidjson::Value(member.value, allocator),
                           allocator);
            added = true;
        } else {
            const bool keys = std::string(member.name.GetString()) == "aesKeys";
            if (addMissing(mine->value, member.value, allocator, keys)) added = true;
        }
    }
    return added;
}

// A development file made before the template gained a setting (a URL, a key role) gets it, with a
// fresh key where it is one, and is written back: the local server reads the same file. Under the
// folder lock and from the file as it stands then, so that processes starting together agree on
// the keys one of them added. Answers the file's text, completed or as it was.
std::string completeDevelopmentText(const fs::path& path, const std::string& text) {
    rapidjson::Document mine;
    if (!JsonReader::parse(text, mine) || !mine.IsObject()) return text;
    const rapidjson::Value* generated = find(mine, "generated");
    if (!generated || !generated->IsBool() || !generated->GetBool()) return text;
    // The template's shape is enough to see whether anything is missing; fresh keys are drawn
    // only for a file that lacks some.
    {
        rapidjson::Document shape;
        // The members added here go only into `mine`, which is then thrown away, so the template's
        // placeholders never reach the file. With nothing missing the function ends here, without
        // taking the lock.
        if (!JsonReader::parse(kDevelopmentTemplate, shape) || !addMissing(mine, shape, mine.GetAllocator())) return text;
    }
    rapidjson::Document fresh;
    const std::string freshText = developmentText();
    if (freshText.empty() || !JsonReader::parse(freshText, fresh)) return text;
    FolderLock lock(path.parent_path().empty() ? fs::path(".") : path.parent_path());
    std::ifstream in(path, std::ios::binary);
    std::stringstream now;
    now << in.rdbuf();
    rapidjson::Document current;
    if (!JsonReader::parse(now.str(), current) || !current.IsObject()) return text;
    // Nothing is missing any more when another process completed the file while this one waited
    // for the lock; its text is used and the keys drawn here are dropped.
    if (!addMissing(current, fresh, current.GetAllocator())) return now.str();
    rapidjson::StringBuffer buf;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> w(buf);
    w.SetIndent(' ', 2);
    current.Accept(w);
    std::string completed(buf.GetString(), buf.GetSize());
    completed += '\n';
    // Keys that could not be saved are not used either: the local server reads its keys from the
    // file and would not have them.
    if (!writeFileAtomically(path, completed, 0600)) {
        Log::error(kArea, "could not add the new development settings to " + path.string());
        return now.str();
    }
    Log::info(kArea, "added the settings the development template gained to " + path.string());
    return completed;
}

}  // namespace

// The first call loads the default file, and the language makes sure this happens once even when
// threads race for it. The object is never deleted, so it can still be used while other statics
// are destroyed at exit. If the load fails it stays, with an empty document.
Settings& Settings::shared() {
    static Settings* settings = [] {
        auto* s = new Settings();
        s->loadDefault();
        return s;
    }();
    return *settings;
}

Settings::Settings() : doc_(std::make_unique<Document>()) { doc_->json.SetObject(); }

Settings::~Settings() = default;

// Picks the first of: a non-empty MIVY_SETTINGS, an existing settings.json beside the binary,
// settings.local.json in a checkout found from the binary's folder or else from the working
// directory, and at last settings.json beside the binary again. Only the second is tested for
// existence; load creates the file when the path given here has none.
std::string Settings::locate() {
    if (const char* env = std::getenv("MIVY_SETTINGS"); env && *env) return env;
    std::error_code ec;
    fs::path exeDir = executableDirectory();
    if (fs::exists(exeDir / "settings.json", ec)) return (exeDir / "settings.json").string();
    std::string root = findSourceRoot(exeDir);
    if (root.empty()) root = findSourceRoot(fs::current_path(ec));
    if (!root.empty()) return (fs::path(root) / "settings.local.json").string();
    return (exeDir / "settings.json").string();
}

bool Settings::loadDefault() { return load(locate()); }

bool Settings::createDevelopmentFile(const std::string& path) {
    fs::path p(path);
    std::error_code ec;
    if (fs::exists(p, ec)) return true;
    FolderLock lock(p.parent_path().empty() ? fs::path(".") : p.parent_path());
    // Looks again under the lock: a process that had to wait finds the file the first one wrote
    // and must not overwrite its keys with others.
    if (fs::exists(p, ec)) return true;
    std::string text = developmentText();
    if (text.empty() || !writeFileAtomically(p, text, 0600)) {
        Log::error(kArea, "could not create the development settings file " + path);
        return false;
    }
    Log::info(kArea, "created development settings " + path);
    return true;
}

// Reads and checks everything in a new document and swaps it in at the end, so a failed load
// leaves the settings in force untouched. A load that succeeds replaces the whole document, and
// with it any values changed through the setters.
bool Settings::load(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(path, ec) && !createDevelopmentFile(path)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::error(kArea, "cannot read " + path);
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = completeDevelopmentText(fs::path(path), ss.str());
    auto doc = std::make_unique<Document>();
    std::string parseError;
    if (!JsonReader::parse(text, doc->json, &parseError) || !doc->json.IsObject()) {
        // The reason and the offset, never the text: the file holds keys.
        logf(LogLevel::Error, kArea, "{} is not a JSON object ({})", path,
             parseError.empty() ? "another kind of document" : parseError);
        return false;
    }
    // Made absolute because relative key paths are resolved from this folder, which must not shift
    // if the working directory changes later.
    fs::path absolute = fs::absolute(fs::path(path), ec);
    ensureDevelopmentKeys(absolute.parent_path(), doc->json);
    // Locked for the swap alone: reading files and making keys can take long, while path_ and doc_
    // must change together for readers.
    std::lock_guard<std::mutex> lock(mutex_);
    path_ = absolute.string();
    doc_ = std::move(doc);
    return true;
}

std::string Settings::baseDirectory() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return fs::path(path_).parent_path().string();
}

// A missing value and one of another kind both read as empty; has() tells whether the path exists.
// The text is copied out under the lock, so the caller holds nothing that a later load could free.
std::string Settings::string(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const rapidjson::Value* v = find(doc_->json, path);
    return v && v->IsString() ? std::string(v->GetString(), v->GetStringLength()) : std::string();
}

int64_t Settings::integer(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const rapidjson::Value* v = find(doc_->json, path);
    if (!v) return 0;
    if (v->IsInt64()) return v->GetInt64();
    // A number beyond the 64-bit range reads as 0, like a missing one.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    // Also takes numbers with a fraction, cut toward zero: 3.9 gives 3. The upper bound is
    // excluded because the largest int64_t is one less than 2 to the 63rd, and converting a double
    // outside the range is undefined.
    if (v->IsNumber() && v->GetDouble() >= -kTwoTo63 && v->GetDouble() < kTwoTo63)
        return static_cast<int64_t>(v->GetDouble());
    return 0;
}

double Settings::number(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const rapidjson::Value* v = find(doc_->json, path);
    return v && v->IsNumber() ? v->GetDouble() : 0.0;
}

// Only a real JSON true counts; the number 1 or the text "true" reads as false.
bool Settings::flag(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const rapidjson::Value* v = find(doc_->json, path);
    return v && v->IsBool() && v->GetBool();
}

bool Settings::has(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return find(doc_->json, path) != nullptr;
}

std::string Settings::json(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const rapidjson::Value* v = find(doc_->json, path);
    if (!v) return {};
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    v->Accept(w);
    return std::string(buf.GetString(), buf.GetSize());
}

// Changes the document in memory only; the file is not written. Missing objects along the path are
// created, and the allocator is passed so that the text is copied into the document.
void Settings::setString(const std::string& path, const std::string& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    findOrCreate(doc_->json, path).SetString(value.c_str(), static_cast<rapidjson::SizeType>(value.size()),
                                             doc_->json.GetAllocator());
}

void Settings::setInteger(const std::string& path, int64_t value) {
    std::lock_guard<std::mutex> lock(mutex_);
    findOrCreate(doc_->json, path).SetInt64(value);
}

// Takes no lock of its own: both setters lock mutex_, and one thread must not lock a std::mutex
// twice.
void Settings::setRealtime(const std::string& host, int port) {
    setString("realtime.host", host);
    setInteger("realtime.port", port);
}

std::string Settings::productName() const { return string("product.name"); }
std::string Settings::buildVersion() const { return string("product.buildVersion"); }
std::string Settings::displayVersion() const { return string("product.displayVersion"); }
std::string Settings::apiHost() const { return string("api.host"); }
std::string Settings::apiBaseUrl() const {
    // Plain HTTP unless the file asks for TLS; any other scheme is not one the game speaks.
    return (string("api.scheme") == "https" ? "https://" : "http://") + apiHost();
}
std::string Settings::downloadHost() const { return string("download.host"); }
std::string Settings::downloadBaseUrl() const { return "http://" + downloadHost(); }
std::string Settings::realtimeHost() const { return string("realtime.host"); }
// A missing port and one outside 0 to 65535, such as 70000, both come out as 0.
int Settings::realtimePort() const {
    int64_t port = integer("realtime.port");
    return port >= 0 && port <= 65535 ? static_cast<int>(port) : 0;
}
std::string Settings::reverseDomainPrefix() const { return string("reverseDomainPrefix"); }
std::string Settings::appIdentifier() const { return string("appIdentifier"); }

// A value that is absent, zero, negative or longer than a day falls back to 10 seconds: 86400 is
// kept, 86401 is not.
long Settings::httpConnectTimeoutSeconds() const {
    int64_t v = integer("api.connectTimeout");
    return v > 0 && v <= kMaxTimeoutSeconds ? static_cast<long>(v) : 10;
}

long Settings::httpTimeoutSeconds() const {
    int64_t v = integer("api.timeout");
    return v > 0 && v <= kMaxTimeoutSeconds ? static_cast<long>(v) : 30;
}

// The first well-formed entry of the role decides; entries without a text role and key are passed
// over. An empty answer means that no such entry exists or that its key failed the length check.
std::string Settings::aesKey(const std::string& role) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const rapidjson::Value* keys = find(doc_->json, "aesKeys");
    if (!keys || !keys->IsArray()) return {};
    for (const auto& entry : keys->GetArray()) {
        if (!entry.IsObject()) continue;
        auto r = entry.FindMember("role");
        auto k = entry.FindMember("key");
        auto n = entry.FindMember("length");
        if (r == entry.MemberEnd() || k == entry.MemberEnd() || !r->value.IsString() || !k->value.IsString())
            continue;
        if (role != r->value.GetString()) continue;
        std::string key(k->value.GetString(), k->value.GetStringLength());
        // The length is checked only when it is given as an integer. A key of 16 characters
        // declared as 32 is refused here, and the log names the role but not the key.
        if (n != entry.MemberEnd() && n->value.IsInt() && static_cast<size_t>(n->value.GetInt()) != key.size()) {
            Log::error(kArea, "the AES key of role " + role + " does not have its declared length");
            return {};
        }
        return key;
    }
    return {};
}

std::string Settings::keyFile(const std::string& path) const {
    std::string rel = string(path);
    return rel.empty() ? std::string() : resolve(baseDirectory(), rel).string();
}

std::string Settings::publicKeyFile() const { return keyFile("keys.publicKey"); }
std::string Settings::privateKeyFile() const { return keyFile("keys.privateKey"); }
std::string Settings::storePublicKeyFile() const { return keyFile("keys.storePublicKey"); }
std::string Settings::storePrivateKeyFile() const { return keyFile("keys.storePrivateKey"); }

}  // namespace engine
