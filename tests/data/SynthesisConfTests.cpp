/*
 * Drives both growth requests of a character table against a scripted server, from the call to the
 * applied, rejected or given up result. A request takes its materials at once, before an answer
 * arrives. A reply is then checked and written to the character, the gold and the other player
 * data, while giving up in the error popup puts the materials back. The tests script the reply
 * first, send the request, then step until the state changes, and compare the shared player tables
 * with the values set up by the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "core/HttpClientEx.h"
#include "GenericRowValue.h"
#include "data/master/RowReader.h"
#include "data/user/BaseElementSynthesisConf.h"
#include "data/user/BaseSynthesisConf.h"
#include "data/user/UserData.h"
#include "data/user/UserMaterial.h"
#include "data/user/UserStatus.h"
#include "lib/JSON.h"

namespace {

// These must match the paths that the requests post to, since replies are scripted and sent bodies
// are looked up by them.
constexpr const char* kSynthesis = "/item_data/character/synthesis_conf.php";
constexpr const char* kElementSynthesis = "/item_data/character/element_synthesis_conf.php";

using datatest::json;

// A characters table with both growth requests, as the player's character table has them: a
// character at element level 1 asks for four of material 501, at level 2 one of material 502.
class Characters : public BaseUserData2<GenericRowValue, int>,
                   public BaseSynthesisConf<GenericRowValue>,
                   public BaseElementSynthesisConf<GenericRowValue> {
public:
    using Synthesis = BaseSynthesisConf<GenericRowValue>;
    using ElementSynthesis = BaseElementSynthesisConf<GenericRowValue>;

    // Rows are filed under u_id, the number that the tests pass as base and as material.
    void setValueData(const engine::ValueMap& row) override { fileRow(row, "u_id"); }
    std::string getTableName() override { return "user_character"; }

    // The table's own row map is handed over, so the material rows leave it during the call and
    // the same objects can be put back later.
    bool synthesisConfRequest(int base, const std::vector<int>& materials) {
        return Synthesis::request("/item_data/character", base, materials, rowMap());
    }
    bool elementSynthesisConfRequest(int base, int material) {
        return ElementSynthesis::request("/item_data/character", base, material, rowMap());
    }
    // The lookup comes first because setValue also files a row that is not there, as the tests do
    // when they put character 2 back. A base without a row is refused and nothing is written.
    bool synthesisCharacterDataUpdate(int base, const engine::ValueMap& row) override {
        if (!findValue(base)) return false;
        setValue(base, row);
        return true;
    }
    bool elementSynthesisCharacterDataUpdate(int base, const engine::ValueMap& reply) override {
        if (!findValue(base)) return false;
        // In this reply the row sits under "character". The result of getMap is dereferenced
        // directly, so this relies on the key holding a map.
        setValue(base, *RowReader(reply).getMap("character"));
        return true;
    }
    ElementMaterial elementSynthesisMaterial(int base) const override {
        // The entry depends on the level the row has now. Once a reply has raised the base from 1
        // to 2, the same call names material 502 instead of 501, so it has to be read before the
        // row is replaced. Other levels give an empty entry.
        switch (getValueFromPrimaryKey(base)->getInt("element_lv")) {
        case 1: return {501, 4};
        case 2: return {502, 1};
        default: return {};
        }
    }
    // Both bases have a getRequestState, so each call names its base; the two requests keep
    // separate states.
    int synthesisState() const { return Synthesis::getRequestState(); }
    int elementState() const { return ElementSynthesis::getRequestState(); }
};

// Starts each test with 5000 gold, three characters, ten of material 501 and four of 502.
// Character 1 is at element level 1, so its element synthesis costs four of 501.
class SynthesisTest : public datatest::ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        UserData::getInstance()->setValue(json(R"({"game_money": 5000, "ring_num": 30})"));
        UserStatus::getInstance()->setValue(json(R"({"lv": 12})"));
        engine::ValueMap rows = json(R"({"a": {"u_id": 1, "element_lv": 1, "lv": 3}, "b": {"u_id": 2}, "c": {"u_id": 3}})");
        ASSERT_TRUE(characters.initResponse(rows));
        engine::ValueMap stock = json(R"({"a": {"material_id": 501, "num": 10}, "b": {"material_id": 502, "num": 4}})");
        ASSERT_TRUE(UserMaterial::getInstance()->initResponse(stock));
        // Remembered before a request takes the row out, so a test can tell whether the same
        // object comes back or a copy.
        two = characters.getValueFromPrimaryKey(2);
    }

    int gold() const { return UserData::_instance->getValue()->getGameMoney(); }
    int held(int material) const { return UserMaterial::_instance->getValueFromPrimaryKey(material)->getNum(); }
    engine::ValueMap sent(const std::string& path, size_t index = 0) {
        // Decoding the posted body keeps the value types, which lets the tests tell the text "1"
        // from the number 1.
        return qfn::JSON::decodeObjectFromString(server->received(path).at(index).data);
    }
    bool idle() const { return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateIdle; }
    bool failed() const { return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateFailed; }
    // Scripts the reply's result and waits until it has been handled.
    void reply(const std::string& path, const std::string& result) {
        // The result is wrapped as the single entry of a script, so one call serves one request. A
        // failed ASSERT here leaves this helper but not the test that called it.
        ASSERT_TRUE(server->script(path, R"([{"result": )" + result + "}]"));
    }

    Characters characters;
    const GenericRowValue* two = nullptr;
};

TEST_F(SynthesisTest, AReplyForAnotherBaseIsRejectedAndTheMaterialsStayTaken) {
    // The request is for base 1 while the reply carries character 9, and its gold of 1 must not
    // replace the 5000.
    reply(kSynthesis, R"({"data": {"u_id": 9}, "game_money": 1, "ring_num": 2})");
    ASSERT_TRUE(characters.synthesisConfRequest(1, {2, 3}));
    EXPECT_EQ(characters.getValueMax(), 1) << "the materials go before the reply";
    EXPECT_EQ(characters.synthesisState(), Characters::Synthesis::kStatePosted);
    ASSERT_TRUE(stepUntil([&] { return characters.synthesisState() != Characters::Synthesis::kStatePosted; }));
    EXPECT_EQ(characters.synthesisState(), Characters::Synthesis::kStateRejected);
    EXPECT_EQ(gold(), 5000);
    EXPECT_EQ(characters.getValueMax(), 1);
    // This request sends the base as text and the materials as one comma separated text; the
    // element request sends both as numbers.
    EXPECT_EQ(sent(kSynthesis)["base_id"].type(), engine::Value::Type::String);
    EXPECT_EQ(sent(kSynthesis)["base_id"].asString(), "1");
    EXPECT_EQ(sent(kSynthesis)["list"].asString(), "2,3");
}

TEST_F(SynthesisTest, AFittingReplyReplacesTheBaseAndSetsGoldRingsStatusAndFever) {
    EXPECT_EQ(characters.getFeverFlg(), 0);
    reply(kSynthesis, R"({"data": {"u_id": 1, "lv": 5}, "fever_flg": 2, "game_money": 4000, "ring_num": 31,
                          "status": {"lv": 13}})");
    ASSERT_TRUE(characters.synthesisConfRequest(1, {2}));
    ASSERT_TRUE(stepUntil([&] { return characters.synthesisState() != Characters::Synthesis::kStatePosted; }));
    EXPECT_EQ(characters.synthesisState(), Characters::Synthesis::kStateApplied);
    EXPECT_EQ(characters.getValueFromPrimaryKey(1)->getInt("lv"), 5);
    EXPECT_EQ(characters.getFeverFlg(), 2);
    EXPECT_EQ(gold(), 4000);
    EXPECT_EQ(UserData::_instance->getValue()->getRingNum(), 31);
    EXPECT_EQ(UserStatus::_instance->getValue()->getLv(), 13);

    // Character 2 was used up by the first request, so the second one takes 3.
    reply(kSynthesis, R"({"data": {"u_id": 1, "lv": 6}, "game_money": 3000, "ring_num": 31})");
    ASSERT_TRUE(characters.synthesisConfRequest(1, {3}));
    ASSERT_TRUE(stepUntil([&] { return characters.synthesisState() != Characters::Synthesis::kStatePosted; }));
    EXPECT_EQ(characters.getFeverFlg(), 2) << "a reply without it keeps the last one";
}

TEST_F(SynthesisTest, AReplyLackingWhatItMustCarryIsAnUnexpectedErrorAndNothingIsApplied) {
    // In order: no row, a number in place of the row, no gold, no rings. The last two carry a
    // valid row with level 9, so a level that is still 3 shows that the whole reply is checked
    // before the row is written.
    const char* replies[] = {
        R"({"game_money": 1, "ring_num": 2})",
        R"({"data": 4, "game_money": 1, "ring_num": 2})",
        R"({"data": {"u_id": 1, "lv": 9}, "ring_num": 2})",
        R"({"data": {"u_id": 1, "lv": 9}, "game_money": 1})",
    };
    for (const char* text : replies) {
        reply(kSynthesis, text);
        ASSERT_TRUE(characters.synthesisConfRequest(1, {2}));
        ASSERT_TRUE(stepUntil([&] { return characters.synthesisState() != Characters::Synthesis::kStatePosted; }));
        EXPECT_EQ(characters.synthesisState(), Characters::Synthesis::kStateRejected) << text;
        EXPECT_EQ(characters.getValueFromPrimaryKey(1)->getInt("lv"), 3) << text;
        EXPECT_EQ(gold(), 5000) << text;
        EXPECT_EQ(characters.findValue(2), nullptr) << "what the server took stays taken: " << text;
        ASSERT_NE(popup("UnexpectedErrorPopup"), nullptr) << text;
        // The popup is removed so the next pass cannot find this one, and character 2 is filed
        // again because the request has used it up.
        popup("UnexpectedErrorPopup")->removeFromParent();
        characters.setValue(2, json(R"({"u_id": 2})"));
    }
}

TEST_F(SynthesisTest, AGivenUpSynthesisBringsItsMaterialRowsBack) {
    ASSERT_TRUE(server->script(kSynthesis, R"([{"code": 3}])"));
    // There is no character 8. It is passed over, and giving up brings back just the two rows that
    // were taken: base, 2 and 3 make three.
    ASSERT_TRUE(characters.synthesisConfRequest(1, {2, 3, 8}));
    ASSERT_TRUE(stepUntil([&] { return failed(); }));
    // Failing alone restores nothing; the rows stay out until the popup is answered, because the
    // request has not been given up before that.
    EXPECT_EQ(characters.getValueMax(), 1);
    ASSERT_TRUE(answerPopup("UnexpectedErrorPopup", "button_title"));
    EXPECT_EQ(characters.getValueMax(), 3);
    EXPECT_EQ(characters.getValueFromPrimaryKey(2), two) << "the same row object";
    // No reply was handled, so the state stays at posted after giving up. Code that waits for the
    // state to change would not see this end.
    EXPECT_EQ(characters.synthesisState(), Characters::Synthesis::kStatePosted);
}

TEST_F(SynthesisTest, ElementSynthesisTakesTheEntrysCountAndPutsItBackWhenGivenUp) {
    // A failed connection opens a different popup from the one for an error code, but giving up
    // there restores the materials in the same way.
    ASSERT_TRUE(server->script(kElementSynthesis, R"([{"http": 500}])"));
    ASSERT_TRUE(characters.elementSynthesisConfRequest(1, 2));
    EXPECT_EQ(held(501), 6) << "four of ten, at once";
    EXPECT_EQ(characters.findValue(2), nullptr);
    ASSERT_TRUE(stepUntil([&] { return failed(); }));
    EXPECT_EQ(sent(kElementSynthesis)["base_id"].type(), engine::Value::Type::Int);
    EXPECT_EQ(sent(kElementSynthesis)["material_id"].asInt(), 2);
    ASSERT_TRUE(answerPopup("HttpConnectErrorPopUp", "button_title"));
    EXPECT_EQ(held(501), 10);
    EXPECT_EQ(characters.getValueFromPrimaryKey(2), two);
}

TEST_F(SynthesisTest, ElementSynthesisThatUsesUpTheMaterialTakesTheRowAndBringsItBack) {
    // The stock is set to exactly the four that level 1 asks for, so it falls to 0 and the whole
    // row has to be restored, not just a count.
    UserMaterial::_instance->setNum(501, 4);
    ASSERT_TRUE(server->script(kElementSynthesis, R"([{"code": 3}])"));
    ASSERT_TRUE(characters.elementSynthesisConfRequest(1, 2));
    EXPECT_EQ(UserMaterial::_instance->findValue(501), nullptr) << "the row goes at 0";
    ASSERT_TRUE(stepUntil([&] { return failed(); }));
    ASSERT_TRUE(answerPopup("UnexpectedErrorPopup", "button_title"));
    // Asserted before held is called, because that helper would read the default row if the
    // material were missing.
    ASSERT_NE(UserMaterial::_instance->findValue(501), nullptr);
    EXPECT_EQ(held(501), 4);
    EXPECT_EQ(UserMaterial::_instance->getStacks().at(501).at(0).getNum(), 4) << "its stack came back too";
}

TEST_F(SynthesisTest, ElementSynthesisRepliesByTheirMaterial) {
    struct Case {
        const char* result;
        int state;
        int gold;
        int held501;
    };
    // The request leaves 6 of 501. The first reply then sets the stock to its own count of 7, the
    // third names no material and leaves 6, and the second names 777 where the entry says 501 and
    // is rejected.
    const Case cases[] = {
        // The entry is looked up before the base's row changes: level 1 asks for material 501.
        {R"({"character": {"u_id": 1, "element_lv": 2}, "material": {"material_id": 501, "num": 7},
             "game_money": 4500, "status": {"lv": 14}})",
         Characters::ElementSynthesis::kStateApplied, 4500, 7},
        {R"({"character": {"u_id": 1, "element_lv": 2}, "material": {"material_id": 777, "num": 7},
             "game_money": 4500})",
         Characters::ElementSynthesis::kStateRejected, 5000, 6},
        {R"({"character": {"u_id": 1, "element_lv": 2}, "game_money": 4500})",
         Characters::ElementSynthesis::kStateApplied, 4500, 6},
    };
    for (const Case& c : cases) {
        // Undoes what the previous pass changed. Without the reset to level 1 the next request
        // would ask for material 502, and the counts of 501 would not fit.
        characters.setValue(1, json(R"({"u_id": 1, "element_lv": 1})"));
        characters.setValue(2, json(R"({"u_id": 2})"));
        UserMaterial::_instance->setNum(501, 10);
        // setGameMoney reads its amount from a map by key, so the 5000 is wrapped under a key made
        // up for this call.
        UserData::_instance->setGameMoney(json(R"({"g": 5000})"), "g");
        reply(kElementSynthesis, c.result);
        ASSERT_TRUE(characters.elementSynthesisConfRequest(1, 2));
        ASSERT_TRUE(stepUntil([&] { return characters.elementState() != Characters::ElementSynthesis::kStatePosted; }));
        EXPECT_EQ(characters.elementState(), c.state) << c.result;
        // This holds for the rejected case too: the base row is written before the material is
        // compared, and the gold after it. A rejected state therefore does not prove that the base
        // is unchanged.
        EXPECT_EQ(characters.getValueFromPrimaryKey(1)->getInt("element_lv"), 2) << "the base is the reply's: " << c.result;
        EXPECT_EQ(gold(), c.gold) << c.result;
        EXPECT_EQ(held(501), c.held501) << c.result;
    }
    EXPECT_EQ(UserStatus::_instance->getValue()->getLv(), 14);
}

TEST_F(SynthesisTest, AnElementSynthesisReplyLackingWhatItMustCarryAppliesNothing) {
    // In order: no character, no gold, a material without its id, a material that is not a map.
    // Unlike a material with the wrong id, these are found before the base is written, so its
    // level stays 1.
    const char* replies[] = {
        R"({"game_money": 4500})",
        R"({"character": {"u_id": 1, "element_lv": 2}})",
        R"({"character": {"u_id": 1, "element_lv": 2}, "material": {"num": 3}, "game_money": 4500})",
        R"({"character": {"u_id": 1, "element_lv": 2}, "material": 5, "game_money": 4500})",
    };
    for (const char* text : replies) {
        // Only what a request takes has to be restored, the stock and character 2; the base and
        // the gold stay as they were because no reply is applied.
        UserMaterial::_instance->setNum(501, 10);
        characters.setValue(2, json(R"({"u_id": 2})"));
        reply(kElementSynthesis, text);
        ASSERT_TRUE(characters.elementSynthesisConfRequest(1, 2));
        ASSERT_TRUE(stepUntil([&] { return characters.elementState() != Characters::ElementSynthesis::kStatePosted; }));
        EXPECT_EQ(characters.elementState(), Characters::ElementSynthesis::kStateRejected) << text;
        EXPECT_EQ(characters.getValueFromPrimaryKey(1)->getInt("element_lv"), 1) << text;
        EXPECT_EQ(gold(), 5000) << text;
        EXPECT_EQ(held(501), 6) << "what the server took stays taken: " << text;
        ASSERT_NE(popup("UnexpectedErrorPopup"), nullptr) << text;
        popup("UnexpectedErrorPopup")->removeFromParent();
    }
}

}  // namespace
