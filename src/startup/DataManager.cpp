#include "startup/DataManager.h"

#include "core/HttpClientEx.h"
#include "core/HttpRequestCover.h"
#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "data/ini/DataIniFileManager.h"
#include "data/user/DataBaseManager.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"
#include "lib/HTTPHelperEx.h"
#include "lib/JSON.h"
#include "ui/CSPopup.h"

DataManager::DataManager() = default;

DataManager::~DataManager() {
    endRequest(false);
    DataBaseManager::destroyInstance();
    DataIniFileManager::destroyInstance();
    downloader_.reset();
}

bool DataManager::initRequest() {
    if (!DataBaseManager::getOrCreate()->allMasterInitRequest()) return false;
    return DataIniFileManager::getOrCreate()->allInitRequest() == 1;
}

bool DataManager::initIsEnd() const {
    if (!DataBaseManager::getOrCreate()->MasterInitIsEnd()) return false;
    if (!DataBaseManager::getOrCreate()->UserInitIsEnd()) return false;
    return DataIniFileManager::getOrCreate()->initIsEnd() == 1;
}

bool DataManager::updateCheckRequest() {
    return HttpClientEx::getInstance()->sendPost(kUpdateCheckPhpFileName, [](engine::ValueMap& reply) {
        DataManager::getOrCreate()->callbackUpdateCheck(reply);
    });
}

void DataManager::callbackUpdateCheck(engine::ValueMap& reply) {
    if (reply.empty()) return;
    DataBaseManager::getOrCreate()->callbackUpdateCheckRequest(reply);
    DataIniFileManager::getOrCreate()->callbackUpdateCheckRequest(reply);
}

bool DataManager::resourceDownloadRequest(engine::Node* node, std::function<void()> onFinish) {
    // A request still under way gives way to this one: its cover would otherwise swallow touches
    // with nothing left to take it away.
    endRequest(true);
    if (!node) return true;
    node_ = node;
    onFinish_ = std::move(onFinish);
    cover_ = HttpRequestCover::addTo(node);

    downloader_ = std::make_unique<qfn::DownloadManager>();
    HttpClientEx* client = HttpClientEx::getInstance();
    const std::string json = qfn::JSON::encode(HttpClientEx::buildRequireParams());
    downloader_->setUserAgent(client->getUserAgent());
    downloader_->setRequestData(HTTPHelperEx::getOrCreate()->genRequestData(json, "digest", "data"));
    // A manifest that was read needs nothing more here: the poll follows the transfer.
    downloader_->manifestCallback = [](bool accepted, bool) {
        if (accepted || !_instance) return;
        _instance->openRetryPopup([] {
            if (_instance && _instance->downloader_) _instance->downloader_->downloadUpdatedFiles(_instance->manifestUrl_);
        });
    };
    manifestUrl_ = engine::Settings::shared().downloadBaseUrl() + kManifestPath;
    downloader_->downloadUpdatedFiles(manifestUrl_);
    // Not paused: the node's screen may lie under a pushed one (the result under its clear
    // conversation), and the continuation must still come.
    engine::Director::shared().scheduler().schedule(
        [](float) {
            if (_instance) _instance->pollDownload();
        },
        this, kPollInterval, engine::Scheduler::kForever, 0.0f, false, kPollKey);
    return true;
}

bool DataManager::isPolling() const { return engine::Director::shared().scheduler().isScheduled(kPollKey, this); }

std::unique_ptr<qfn::DownloadManager> DataManager::takeDownloader() { return std::move(downloader_); }

void DataManager::pollDownload() {
    // A node taken off its screen for good ends the request with it.
    if (node_ && !node_->parent() && !node_->isRunning()) return endRequest(false);
    // The registration and table requests that the start road queued come first.
    if (!node_ || HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateIdle) return;
    if (!downloader_) return endRequest(false);
    switch (downloader_->getContext()->state) {
        case qfn::Downloader::kStateDownloading: {
            // Without a download screen the transfer runs on under the cover until it is done.
            if (!SceneFactory::hasMaker(kDownloadScreen)) return;
            engine::Scene* scene = SceneFactory::createScene(kDownloadScreen);
            if (!scene) return;
            // The cover leaves with the old scene; the download screen routes onward itself.
            endRequest(false);
            SceneBase::replaceScene(scene, kTransitionAnimationLoading);
            return;
        }
        case qfn::Downloader::kStateFinished: {
            std::function<void()> finish = std::move(onFinish_);
            endRequest(true);
            if (finish) finish();
            return;
        }
        case qfn::Downloader::kStateFailed:
            // Asked once per failure: a retry that fails again asks again.
            if (!retryPopup_) openRetryPopup([] {
                if (_instance && _instance->downloader_) _instance->downloader_->retryDownload();
            });
            return;
        default:
            return;
    }
}

void DataManager::openRetryPopup(std::function<void()> retry) {
    if (!node_ || retryPopup_) return;
    CSPopup* popup = CSPopup::create(kRetryPopupFile, "background", {"button_retry", "button_title"});
    if (!popup) return;
    popup->setName("DataManagerRetryPopup");
    popup->setCommonButtonCallbackShort("button_retry", [retry = std::move(retry)](engine::Node*) {
        if (!_instance) return;
        _instance->closeRetryPopup();
        if (retry) retry();
    });
    popup->setCommonButtonCallbackShort("button_title", [](engine::Node*) {
        if (!SceneBase::_sceneReplaceScene) return;
        if (engine::Scene* title = SceneFactory::createScene(SceneFactory::kTitle)) {
            SceneBase::replaceScene(title, kTransitionAnimationCurtain);
        }
    });
    // Added after the cover at its z order, so it stands above it and hears the touches.
    if (cover_ && cover_->parent()) {
        cover_->parent()->addChild(popup, HttpRequestCover::kZOrder);
    } else {
        node_->addChild(popup, HttpRequestCover::kZOrder);
    }
    retryPopup_ = popup;
    popup->open();
}

void DataManager::closeRetryPopup() {
    engine::Handle<CSPopup> popup = std::move(retryPopup_);
    retryPopup_.reset();
    if (!popup) return;
    CSPopup* closing = popup.get();
    closing->close([closing] { closing->removeFromParent(); });
}

void DataManager::endRequest(bool removeCover) {
    engine::Director::shared().scheduler().unschedule(kPollKey, this);
    if (removeCover) {
        if (cover_) cover_->removeFromParent();
        if (retryPopup_) retryPopup_->removeFromParent();
    }
    node_.reset();
    cover_.reset();
    retryPopup_.reset();
    onFinish_ = nullptr;
}
