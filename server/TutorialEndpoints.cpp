#include "TutorialEndpoints.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "AccountStore.h"
#include "Fixtures.h"
#include "RowJson.h"

namespace {

using RowJson::compact;

constexpr const char* kTable = "user_tutorial";
constexpr int kCodeBadRequest = 91;

long long numberOf(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject() || !object.HasMember(key)) return 0;
    const rapidjson::Value& value = object[key];
    if (value.IsInt64()) return value.GetInt64();
    if (value.IsString()) return std::atoll(value.GetString());
    return 0;
}

void setNumber(rapidjson::Document& row, const char* key, long long value) {
    if (row.HasMember(key)) {
        row[key].SetInt64(value);
    } else {
        row.AddMember(rapidjson::StringRef(key), rapidjson::Value(static_cast<int64_t>(value)), row.GetAllocator());
    }
}

bool isSingleBit(long long value) { return value > 0 && value <= (1LL << 30) && (value & (value - 1)) == 0; }

}  // namespace

int TutorialEndpoints::mainStepOf(const std::string& path) {
    static const std::pair<const char*, int> kSteps[] = {
        {kClearProloguePath, kPrologueStep},        {kClearInputNamePath, kInputNameStep},
        {"/tutorial/clear_main_story.php", 3},       {"/tutorial/clear_battle1.php", 4},
        {"/tutorial/clear_battle2.php", 5},          {"/tutorial/clear_gacha.php", 6},
        {"/tutorial/clear_main.php", 7},
    };
    for (const auto& [stepPath, step] : kSteps) {
        if (path == stepPath) return step;
    }
    return 0;
}

TutorialEndpoints::TutorialEndpoints(AccountStore& accounts, Fixtures& fixtures)
    : accounts_(accounts), fixtures_(fixtures) {}

std::optional<std::string> TutorialEndpoints::answer(const std::string& path, const rapidjson::Document& params,
                                                     const std::string& uuid, int& code) {
    const bool sub1 = path == kClearSub1Path;
    const bool sub2 = path == kClearSub2Path;
    const bool skipBattle = path == kSkipBattlePath;
    const int mainStep = mainStepOf(path);
    const bool name = path == kSetNamePath;
    if (!sub1 && !sub2 && !skipBattle && !mainStep && !name) return std::nullopt;
    if (mainStep || name) {
        // The main road's requests change the requesting account only; a uuid the store does not
        // know (a device that has not registered) gets the fixtures' answers.
        std::optional<AccountStore::Account> own = accounts_.find(uuid);
        if (!own) return std::nullopt;
        if (mainStep) return raiseMainStep(own->ownId, mainStep, code);
        return setName(own->ownId, params, code);
    }
    std::optional<AccountStore::Account> account = accounts_.accountFor(uuid);
    if (!account) {
        code = kCodeBadRequest;
        return std::nullopt;
    }
    const long long bit = numberOf(params, "f");
    if (!skipBattle && !isSingleBit(bit)) {
        code = kCodeBadRequest;
        return std::nullopt;
    }

    const char* flagsKey = sub1 ? "sub1_flags" : "sub2_flags";
    long long answered = 0;
    const bool changed = accounts_.editRows(account->ownId, kTable, [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rapidjson::Document row;
        row.Parse(rows.front().c_str());
        if (row.HasParseError() || !row.IsObject()) return false;
        if (skipBattle) {
            answered = std::max<long long>(numberOf(row, "main_step"), kSkipBattleStep);
            setNumber(row, "main_step", answered);
        } else {
            answered = numberOf(row, flagsKey) | bit;
            setNumber(row, flagsKey, answered);
        }
        rows.front() = compact(row);
        return true;
    });
    if (!changed) {
        code = kCodeBadRequest;
        return std::nullopt;
    }

    rapidjson::Document reply;
    if (skipBattle) {
        // The skipped battle's result as the fixture has it, with the account's step.
        std::optional<std::string> fixture = fixtures_.result(path, compact(params));
        if (fixture) reply.Parse(fixture->c_str());
        if (!reply.IsObject()) reply.SetObject();
        setNumber(reply, "main_step", answered);
    } else {
        reply.SetObject();
        setNumber(reply, flagsKey, answered);
        if (sub1) reply.AddMember("is_all_cleared", (answered & kAllSub1Flags) == kAllSub1Flags, reply.GetAllocator());
    }
    return compact(reply);
}

std::optional<std::string> TutorialEndpoints::raiseMainStep(int ownId, long long step, int& code) {
    long long answered = step;
    const bool changed = accounts_.editRows(ownId, kTable, [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rapidjson::Document row;
        row.Parse(rows.front().c_str());
        if (row.HasParseError() || !row.IsObject()) return false;
        answered = std::max(numberOf(row, "main_step"), step);
        setNumber(row, "main_step", answered);
        rows.front() = compact(row);
        return true;
    });
    if (!changed) {
        code = kCodeBadRequest;
        return std::nullopt;
    }
    return "{\"main_step\":" + std::to_string(answered) + "}";
}

std::optional<std::string> TutorialEndpoints::setName(int ownId, const rapidjson::Document& params, int& code) {
    const std::string name = params.HasMember("name") && params["name"].IsString() ? params["name"].GetString() : "";
    size_t letters = 0;
    for (unsigned char c : name) letters += (c & 0xC0) != 0x80;
    rapidjson::Document reply;
    reply.SetObject();
    auto& allocator = reply.GetAllocator();
    if (name.empty() || letters > kNameMaxLetters) {
        rapidjson::Value error(rapidjson::kObjectType);
        const char* message = name.empty() ? "名前を入力してください" : "名前が長すぎます";
        error.AddMember("message", rapidjson::Value(message, allocator), allocator);
        reply.AddMember("error", error, allocator);
        return compact(reply);
    }
    const bool changed = accounts_.editRows(ownId, "user_data", [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rapidjson::Document row;
        row.Parse(rows.front().c_str());
        if (row.HasParseError() || !row.IsObject()) return false;
        rapidjson::Value value(name.c_str(), static_cast<rapidjson::SizeType>(name.size()), row.GetAllocator());
        if (row.HasMember("name")) {
            row["name"] = value;
        } else {
            row.AddMember("name", value, row.GetAllocator());
        }
        rows.front() = compact(row);
        return true;
    });
    if (!changed) {
        code = kCodeBadRequest;
        return std::nullopt;
    }
    reply.AddMember("name", rapidjson::Value(name.c_str(), static_cast<rapidjson::SizeType>(name.size()), allocator),
                    allocator);
    return compact(reply);
}
