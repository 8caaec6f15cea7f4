/*
 * Holds the account record as plain values: a constructor fills them from a row, getters hand them
 * out, and setters change single fields between loads. No setter checks its value or touches
 * another field, so a caller that changes related figures has to set each of them. UserDataValueEx
 * builds on this record and adds the stone balance.
 */
#pragma once

#include <string>

#include "engine/Value.h"

// A forward declaration is enough here, since the reader is only taken by reference; the source
// file includes the full type.
class RowReader;

// The player's account record, one row of "user_data". The identifier strings ("cid_unique",
// "cid_ad", "uuid", "uniqid") are the account's own: stored, sent back where asked, never logged.
class UserDataValue {
public:
    // Leaves numbers at 0, flags false and strings empty, through the initialisers at the fields.
    UserDataValue() = default;
    explicit UserDataValue(const engine::ValueMap& row);
    explicit UserDataValue(const RowReader& read);
    // Virtual, so that deleting a derived record through a pointer to this class destroys the
    // whole object.
    virtual ~UserDataValue() = default;
    // With the copies and the destructor declared, the class gets no implicit move operations, so
    // moving a record copies its strings.
    UserDataValue(const UserDataValue&) = default;
    UserDataValue& operator=(const UserDataValue&) = default;

    // columns
    int getOwnId() const { return ownId_; }
    // 1 marks a debug user.
    int getState() const { return state_; }
    int getGameMoney() const { return gameMoney_; }
    int getLoginCnt() const { return loginCnt_; }
    int getConLoginCnt() const { return conLoginCnt_; }
    long getLoginDate() const { return loginDate_; }
    long getRegistDate() const { return registDate_; }
    // The string getters return references into the record: they are valid only while it lives,
    // and they show later changes to it.
    const std::string& getCidUnique() const { return cidUnique_; }
    const std::string& getCidAd() const { return cidAd_; }
    const std::string& getCtype() const { return ctype_; }
    const std::string& getUserAgent() const { return userAgent_; }
    bool getUpdateFlg() const { return updateFlg_; }
    const std::string& getName() const { return name_; }
    int getRingNum() const { return ringNum_; }
    int getCharacterMax() const { return characterMax_; }
    int getItemMax() const { return itemMax_; }
    int getFriendPoint() const { return friendPoint_; }
    int getPartyId() const { return partyId_; }
    // This month's purchases, which give the VIP rank.
    int getNowMonthPurchase() const { return nowMonthPurchase_; }
    void setNowMonthPurchase(int value) { nowMonthPurchase_ = value; }
    bool getFirstGosutiniExchange() const { return firstGosutiniExchange_; }
    const std::string& getWord() const { return word_; }
    long getInfoReadDate() const { return infoReadDate_; }
    const std::string& getUuid() const { return uuid_; }
    const std::string& getUniqid() const { return uniqid_; }

    // what replies change between loads
    void setGameMoney(int value) { gameMoney_ = value; }
    void setRingNum(int value) { ringNum_ = value; }
    void setCharacterMax(int value) { characterMax_ = value; }
    void setItemMax(int value) { itemMax_ = value; }
    void setFriendPoint(int value) { friendPoint_ = value; }
    void setPartyId(int value) { partyId_ = value; }
    void setName(const std::string& value) { name_ = value; }
    void setWord(const std::string& value) { word_ = value; }

private:
    int ownId_ = 0;
    int state_ = 0;
    int gameMoney_ = 0;
    int loginCnt_ = 0;
    int conLoginCnt_ = 0;
    long loginDate_ = 0;
    long registDate_ = 0;
    std::string cidUnique_;
    std::string cidAd_;
    std::string ctype_;
    std::string userAgent_;
    bool updateFlg_ = false;
    std::string name_;
    int ringNum_ = 0;
    int characterMax_ = 0;
    int itemMax_ = 0;
    int friendPoint_ = 0;
    int partyId_ = 0;
    int nowMonthPurchase_ = 0;
    bool firstGosutiniExchange_ = false;
    std::string word_;
    long infoReadDate_ = 0;
    std::string uuid_;
    std::string uniqid_;
};
