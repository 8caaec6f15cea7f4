#pragma once

#include <string>
#include <vector>

namespace engine::ui {

// A web page as the web view shows it: its title and a column of blocks. The phone's web view
// renders pages with a browser engine; the stand-in keeps what a reader needs of the pages the
// game opens (notices, terms, event and arena details): headings, paragraphs, list items, and
// links, each link a line of its own that can be touched. Styles, scripts and images are passed
// over. Parsing never fails: what does not read as HTML is shown as the text it is.
class WebPage {
public:
    enum class Kind { Heading1, Heading2, Heading3, Paragraph, ListItem, Link };

    class Block {
    public:
        Block(Kind kind, std::string text, std::string href = std::string())
            : kind_(kind), text_(std::move(text)), href_(std::move(href)) {}
        Kind kind() const { return kind_; }
        const std::string& text() const { return text_; }
        // A link's target as written in the page (see `resolve`); empty for other blocks.
        const std::string& href() const { return href_; }
        bool operator==(const Block& other) const = default;

    private:
        Kind kind_;
        std::string text_;
        std::string href_;
    };

    static WebPage parse(const std::string& html);
    // The address a link of the page at `base` leads to, resolved as a browser does (libxml2's
    // RFC 3986 resolution): absolute addresses (the "browser:" and "mailto:" hooks too) as they
    // are; a fragment alone ("#...") is the base itself.
    static std::string resolve(const std::string& base, const std::string& href);

    const std::string& title() const { return title_; }
    const std::vector<Block>& blocks() const { return blocks_; }

private:
    std::string title_;
    std::vector<Block> blocks_;
};

}  // namespace engine::ui
