#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

// The settings of the build: hosts, ports, the AES keys shared with the server, the maker's
// reverse-domain prefix, share texts and URLs, store URLs, HTTP timeouts, product name and versions.
// One JSON file, found in this order:
//   1. the path in the environment variable MIVY_SETTINGS;
//   2. settings.json next to the running binary;
//   3. settings.local.json at the root of the source checkout the binary was built in.
// When the chosen file does not exist, a development file pointing at the local server is
// written there, with fresh random AES keys and a fresh RSA key pair (private half for the
// server, public DER half as the client's asset). Nothing of it is ever logged.
//
// Values are read through dotted paths ("api.host"); a missing or wrongly typed value reads as
// "", 0 or false. Reads and writes are guarded, since worker threads read timeouts.
class Settings {
public:
    static Settings& shared();

    // creation
    // Loads the given file (creating a development one when it is missing). False when the file
    // cannot be read or is not a JSON object; the previous values are then kept.
    bool load(const std::string& path);
    // Loads from the search order above. Called on first use of shared().
    bool loadDefault();
    // Writes a development settings file to the path (and its key pair next to it, as the file
    // names them). Does nothing when the file exists. Safe against other processes doing the same.
    static bool createDevelopmentFile(const std::string& path);
    // The file the search order picks (without creating it).
    static std::string locate();

    // state
    const std::string& path() const { return path_; }
    // The folder relative paths inside the file are resolved against.
    std::string baseDirectory() const;

    std::string productName() const;
    std::string buildVersion() const;
    std::string displayVersion() const;

    // "host[:port]" of the game API.
    std::string apiHost() const;
    // The scheme ("api.scheme": "https", else plain "http") and host of the game API.
    std::string apiBaseUrl() const;
    // "host[:port]" of the resource download host.
    std::string downloadHost() const;
    std::string downloadBaseUrl() const;
    std::string realtimeHost() const;
    int realtimePort() const;

    long httpConnectTimeoutSeconds() const;
    long httpTimeoutSeconds() const;

    // The AES key of a role ("http": User-Agent and client id; "sort": sort saves;
    // "suspendedBattle": the suspended battle file; "combo": the blacksmith's combo check value,
    // shared with the local server). Empty when the role is unknown or its key
    // does not have the length the file declares.
    std::string aesKey(const std::string& role) const;

    std::string reverseDomainPrefix() const;
    std::string appIdentifier() const;

    // Absolute paths of the RSA key files named in the file.
    std::string publicKeyFile() const;
    std::string privateKeyFile() const;
    // The app store's key pair: the store stand-in signs its purchase receipts with the private
    // half, the game server checks them with the public half before it credits a purchase.
    std::string storePublicKeyFile() const;
    std::string storePrivateKeyFile() const;

    // Generic lenient reads by dotted path.
    std::string string(const std::string& path) const;
    int64_t integer(const std::string& path) const;
    double number(const std::string& path) const;
    bool flag(const std::string& path) const;
    // The JSON text of any value (object, array, ...); "" when missing.
    std::string json(const std::string& path) const;
    bool has(const std::string& path) const;

    // In-memory changes (tests point the hosts at a local server); the file is not rewritten.
    void setString(const std::string& path, const std::string& value);
    void setInteger(const std::string& path, int64_t value);
    void setApiHost(const std::string& host) { setString("api.host", host); }
    void setDownloadHost(const std::string& host) { setString("download.host", host); }
    void setRealtime(const std::string& host, int port);

    ~Settings();

private:
    // The absolute path of the key file named at a dotted path, empty when none is named.
    std::string keyFile(const std::string& path) const;
    Settings();
    struct Document;

    mutable std::mutex mutex_;
    std::string path_;
    std::unique_ptr<Document> doc_;
};

}  // namespace engine
