#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/master/TableDocument.h"
#include "engine/Value.h"

namespace qfn {
class HTTPHelper;
}

// The signed table payload as it travels and as it is cached: {"r": Base64 of the table JSON,
// "h": the server's signature}. The signature covers the table's name as well as its JSON, so
// a payload signed for one table never verifies as another's, neither in a reply nor in a
// cache file.
class TableCacheFile {
public:
    // A table JSON from this many bytes on has its digest taken on a helper thread while it is
    // parsed.
    static constexpr size_t kDigestAsideBytes = 256 * 1024;

    // folder + Base64(name + "v" + build version) + ".dat", relative to the writable folder.
    static std::string makePath(const std::string& folder, const std::string& name);
    // The text the server signs for the table `name`.
    static std::string signedText(const std::string& name, const std::string& tableJson);
    // Verifies the payload for the table `name`; true with the decoded table JSON when it holds
    // and that JSON is an object. A payload that does not parse, is not Base64 or carries
    // broken table JSON fails like one whose signature does not verify.
    static bool openPayload(const std::string& name, const std::string& payload, engine::ValueMap& table);
    // The same into a document the table fills its rows from (untouched on failure).
    static bool openPayload(const std::string& name, const std::string& payload, TableDocument& table);
    // Reads and verifies the cache file at path; false (table untouched) when it is missing or
    // does not verify.
    static bool read(const std::string& path, const std::string& name, engine::ValueMap& table);
    static bool read(const std::string& path, const std::string& name, TableDocument& table);
    // Replaces the file with the payload as it arrived; a failed write only costs a request at
    // the next start.
    static void write(const std::string& path, const std::string& payload);

    // One table of a batch opened at once: from its cache file (`path`), or from the payload of
    // a reply (`payload`, borrowed, when `path` is empty).
    struct Opening {
        std::string name;
        std::string path;
        const std::string* payload = nullptr;
        // Set before openAll for a table that loads from a value map: the value map of its
        // document is then made with the check, and `values` holds it in place of the document.
        bool wantsValues = false;
        // Set before openAll for a table whose load touches nothing but the table itself: it is
        // then filled (openAll's `fill`) on whichever thread opened it, off the calling thread.
        bool fillsAnywhere = false;
        // After openAll: true with the parsed table JSON when it held, as read or openPayload
        // would have it; false with the document empty otherwise.
        bool opened = false;
        TableDocument document;
        engine::ValueMap values;
        // After openAll: true when `fill` has had the opening (what it left of the document and
        // the values stays).
        bool filled = false;
    };
    // Opens every table of the batch, the same as one read or openPayload each (with the same
    // warnings) but several at a time: a table's signature check costs more than everything
    // else in its load, and the checks need nothing but the bytes of their own payloads. The
    // work is shared among a few threads, the calling one included; it returns when every table
    // is done. The tables themselves are not touched: the caller fills them from the documents.
    static void openAll(std::vector<Opening>& batch);
    // The same, with `each` called on the calling thread for every opening in the batch's order
    // (after its warnings) as soon as it is done, while the later ones are still being opened:
    // filling a table from its document then overlaps the checks of the next ones.
    static void openAll(std::vector<Opening>& batch, const std::function<void(Opening&)>& each);
    // The same, with `fill` called once for every opening that opened and `fillsAnywhere`, on
    // the thread that opened it (a helper or the calling one), before that opening is done and
    // handed to `each`; the fills of different openings may run at the same time.
    static void openAll(std::vector<Opening>& batch, const std::function<void(Opening&)>& each,
                        const std::function<void(Opening&)>& fill);

private:
    // How one payload fared.
    enum class Outcome { kOpened, kMissing, kNotVerified, kNotAnObject };
    static Outcome open(const std::string& name, const std::string& payload, TableDocument& table);
    static void warn(const std::string& name, Outcome outcome, bool fromFile);
    // The API client's signature checker, made on first use.
    static const qfn::HTTPHelper& signerOf();
    // The table JSON and the signature of a payload, unchecked; false for a payload of another
    // shape, broken Base64 or no signature.
    static bool decodedPayload(const std::string& payload, std::string& tableJson, std::string& signature);
    // The table JSON of a payload whose signature holds for the table `name`.
    static bool verifiedText(const std::string& name, const std::string& payload, std::string& tableJson);
    template <class Table>
    static bool readInto(const std::string& path, const std::string& name, Table& table);
};
