/*
 * Ties the string names of four UI component types and their fields to the C++ classes and members
 * behind them, and tells the mock ad handler how to make its canvas. Registration and canvas
 * making are separate steps: the first describes the types to the registry, the second hands over
 * a function that the handler can call later.
 */
#include "ui/services/AppServicePages.h"

#include "framework/app/pages/PageComponents.h"
#include "ui/services/AdsDummyCanvas.h"
#include "ui/services/AppDialogs.h"

namespace Lumora
{

void RegisterAppServicePages()
{
    // The ad canvas goes straight to the component registry, while the three dialogs below go
    // through RegisterPage.
    Engine::ComponentRegistry::Register<AdsDummyCanvas>("AdsDummyCanvas")
        .Field("bannerObject", &AdsDummyCanvas::bannerObject)
        .Field("interstitialObject", &AdsDummyCanvas::interstitialObject)
        .Field("rewardedVideoObject", &AdsDummyCanvas::rewardedVideoObject)
        .Field("nativeContainer", &AdsDummyCanvas::nativeContainer)
        .Field("nativeObject", &AdsDummyCanvas::nativeObject)
        .Field("closeInterstitial", &AdsDummyCanvas::closeInterstitial)
        .Field("closeRewardedVideo", &AdsDummyCanvas::closeRewardedVideo)
        .Field("closeNativeAd", &AdsDummyCanvas::closeNativeAd)
        .Field("getVideoReward", &AdsDummyCanvas::getVideoReward)
        .Field("canvas", &AdsDummyCanvas::canvas);
    Corvane::RegisterPage<PrivacyCanvas>("PrivacyCanvas")
        .Field("btnAgree", &PrivacyCanvas::btnAgree)
        .Field("linkText", &PrivacyCanvas::linkText);
    Corvane::RegisterPage<RateCanvas>("RateCanvas")
        .Field("marketBtn", &RateCanvas::marketBtn)
        .Field("closeBtn", &RateCanvas::closeBtn);
    Corvane::RegisterPage<CADPACanvas>("CADPACanvas")
        .Field("infoText", &CADPACanvas::infoText)
        .Field("btnOK", &CADPACanvas::btnOK);
}

void InstallAdsDummyCanvas()
{
    // This stores a maker and creates no canvas by itself. The lambda spells out its return type
    // because the handler deals in Engine::Component, not in AdsDummyCanvas.
    Corvane::AdsDummyHandler::SetCanvasMaker([]() -> Engine::Component* { return AdsDummyCanvas::Create(); });
}

} // namespace Lumora
