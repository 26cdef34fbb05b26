#include "game/ads/AdsBackend.h"

#include "engine/core/Log.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdsHandler.h"
#include "game/ads/AnalyticsSink.h"
#include "game/ads/SDKBundle.h"

namespace game {

void AdsBackend::Start(const std::filesystem::path& saveFile) {
    SDKBundleSettings settings = SDKBundleSettings::Load();
    SDKBundle::SetSettings(settings);

    AnalyticsSink& sink = AnalyticsSink::Instance();
    sink.SetEventReportEnabled(settings.enableEventReport);
    if (!saveFile.empty()) sink.Open(saveFile.parent_path() / AnalyticsSink::kFileName);

    AdsHandler::Instance().Configure(settings);
    // The simulated source serves no personalised adverts, so there is nothing to ask the
    // player: consent is settled at once.
    engine::Log::Info("ADS: consent settled, starting the advert units");
    AdManager::Instance().Init();
}

}  // namespace game
