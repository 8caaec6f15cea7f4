#include <gtest/gtest.h>

#include <string>

#include <httplib.h>

#include "ServerApiTest.h"

namespace {

class WebSite : public ServerApiTest {
protected:
    httplib::Result get(const std::string& target) {
        httplib::Client web("127.0.0.1", server->port());
        return web.Get(target);
    }
};

// The pages the game's web views open, by the addresses the game makes.
TEST_F(WebSite, ServesThePagesTheGamesWebViewsOpen) {
    const std::pair<const char*, const char*> pages[] = {
        {"/info/index.php", "<h1>お知らせ</h1>"},
        {"/info/index.php?i=list", "<h1>お知らせ</h1>"},
        {"/info/index.php?i=info&id=5", "メンテナンス延長について"},
        {"/tmp/index.php", "<h1>利用規約</h1>"},
        {"/", "<h1>闘技場について</h1>"},
        {"/event/1.html", "<h1>収穫祭</h1>"},
        {"/event/6901.html", "<h1>星降りの祭典</h1>"},
    };
    for (const auto& [target, heading] : pages) {
        SCOPED_TRACE(target);
        const httplib::Result page = get(target);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, 200);
        EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
        EXPECT_NE(page->body.find(heading), std::string::npos) << page->body.substr(0, 300);
    }
    // Every notice the list links to is there.
    const std::string list = get("/info/index.php")->body;
    for (const char* id : {"5", "4", "3"}) {
        EXPECT_NE(list.find(std::string("?i=info&amp;id=") + id), std::string::npos) << id;
        EXPECT_EQ(get(std::string("/info/index.php?i=info&id=") + id)->status, 200) << id;
    }
}

// A page the site does not have is a browser's "not found", and no address reaches a file
// of the server's but through the page forms.
TEST_F(WebSite, AnAddressOfNoPageIsNotFoundAndNamesNoFile) {
    for (const char* target : {"/info/index.php?i=info&id=99", "/info/index.php?i=info&id=../terms",
                               "/info/index.php?i=info&id=", "/event/99.html", "/event/..%2Fterms.html",
                               "/web/terms.html", "/terms.html", "/info/5.html"}) {
        SCOPED_TRACE(target);
        const httplib::Result page = get(target);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, 404);
        EXPECT_EQ(page->body.find("利用規約"), std::string::npos);
    }
    EXPECT_NE(get("/event/99.html")->body.find("ページが見つかりません"), std::string::npos);
}

}  // namespace
