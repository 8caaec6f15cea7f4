#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SceneBase.h"
#include "lib/DownloadManager.h"

class CharaView;
class CSLoaderEx;
class CSPopup;

// The screen shown while resource files are fetched: a bar, a percentage, a done/total count and
// rotating notes, with a character showcase to flick through for a short download (fewer than 21
// files) or the bird mini-game for a long one. While it runs the screen stays on and the engine's
// search paths are empty (the package's own files are still found under the bare roots). Done, it
// restores both and runs the start road; a failure offers a retry or the title.
class DownloadScene : public SceneBase {
public:
    static constexpr const char* kScreenName = "download";
    static constexpr const char* kLayoutFile = "csb/basic/DownloadScene.csb";
    static constexpr const char* kRetryPopupFile = "csb/basic/HttpRequestRetryPopup.csb";
    static constexpr const char* kInfoPage = "/info/index.php";
    // From this many files on the bird mini-game keeps the player company.
    static constexpr int kMiniGameFiles = 21;
    static constexpr float kFlickDistance = 50.0f;
    static constexpr float kFinishDelay = 0.7f;
    static constexpr int kInfoViewTag = 1;

    // The rotating note under the bar.
    class NoteInterface {
    public:
        static constexpr float kShowSeconds = 3.0f;
        static constexpr float kFlipSeconds = 0.3f;

        void init();
        void start(CSLoaderEx* layout);
        void update(float dt);

        const std::vector<std::string>& notes() const { return notes_; }
        int index() const { return index_; }

    private:
        void show();

        CSLoaderEx* layout_ = nullptr;   // the screen's
        engine::Node* label_ = nullptr;  // the layout's "Note"
        std::vector<std::string> notes_;
        int index_ = 0;
        float elapsed_ = 0;
        bool busy_ = false;
    };

    // The character showcase: one character at a time on the stage, flicked through.
    class CharaInterface {
    public:
        struct ViewData {
            int characterId = 0;
            std::string name;
            std::string rarityName;
            std::string kindName;
            std::string elementName;
            int cost = 0;
            std::string story;
        };
        static constexpr float kWalkSeconds = 0.8f;
        static constexpr float kStageY = 0.42f;
        static constexpr float kOffStage = 100.0f;

        void init();
        void start(CSLoaderEx* layout);
        void attachView(CSLoaderEx* layout);
        void changeView(CSLoaderEx* layout, float dx);
        void playRandomMotion();

        const std::vector<ViewData>& entries() const { return entries_; }
        int index() const { return index_; }
        CharaView* view() const { return view_; }
        bool isBusy() const { return busy_; }

    private:
        void enter(CSLoaderEx* layout, float startX, int direction);
        void showPageDots(CSLoaderEx* layout);
        static std::string runLabel();

        std::vector<ViewData> entries_;
        int index_ = 0;
        CharaView* view_ = nullptr;  // a child of the stage
        bool busy_ = false;
    };

    // creation: the download poll hands the downloader over right after
    static DownloadScene* create();
    // The screen in the bird game's physics scene (z 0, tag 1), holding the downloader.
    static engine::Scene* createScene(std::unique_ptr<qfn::DownloadManager> downloader);
    bool init() override;
    ~DownloadScene() override;
    void setDownloader(std::unique_ptr<qfn::DownloadManager> downloader) { downloader_ = std::move(downloader); }

    void onEnter() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void onDownloadRunning();
    void onDownloadFinish();
    void onDownloadError();
    static void gotoNextScene();

    // state
    CSLoaderEx* layout() const { return layout_; }
    qfn::DownloadManager* downloader() const { return downloader_.get(); }
    const NoteInterface& notes() const { return notes_; }
    CharaInterface& showcase() { return showcase_; }
    bool isShowcase() const { return showcaseShown_; }

private:
    int totalCount();
    // Puts back what the screen changed: the search paths and the screen-on switch.
    void restoreSettings();
    void onFinishDelayEnd();

    CSLoaderEx* layout_ = nullptr;  // a child
    std::unique_ptr<qfn::DownloadManager> downloader_;
    std::vector<std::string> savedSearchPaths_;
    NoteInterface notes_;
    CharaInterface showcase_;
    bool showcaseShown_ = false;
    bool restored_ = false;
};
