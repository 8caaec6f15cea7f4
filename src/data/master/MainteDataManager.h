#pragma once

#include <memory>
#include <string>

#include "lib/BaseSingle.h"

// The date of the server's last maintenance, as the server writes it. Start-up screens wait for
// it, and the suspended-battle file carries it in its name.
class MainteDataManager : public BaseSingle<MainteDataManager> {
public:
    static constexpr const char* kGetMainteLastDateFileName = "/mainte/get_mainte_last_date.php";

    ~MainteDataManager() override;
    bool initFromCreateInstance() override { return true; }

    // Clears the date and asks for it; whether the request was made.
    bool request();
    bool init();
    // Empty while a request is outstanding.
    virtual std::string getLastDate() const { return lastDate_; }

private:
    std::string lastDate_;
    // A reply may arrive after the manager was replaced.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
