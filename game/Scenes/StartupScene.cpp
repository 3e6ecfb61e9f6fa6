// The start-up scene: the service root with every long-lived service below its object, so all
// of them survive the scene changes, and the loading curtain on its own canvas above everything.
// The settings and credits panels sit under `Bootstrap` on canvases of their own, drawn above the
// content scenes and below the curtain.
#include "CodeBase/Infrastructure/AdController.h"
#include "CodeBase/Infrastructure/AnalyticsService.h"
#include "CodeBase/Infrastructure/AudioPooler.h"
#include "CodeBase/Infrastructure/AudioPoolerData.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "CodeBase/Infrastructure/NotificationSender.h"
#include "CodeBase/Infrastructure/SceneLoader.h"
#include "CodeBase/Menu/AboutAuthorsView.h"
#include "CodeBase/Menu/SettingsView.h"
#include "Scenes/CanvasOrder.h"
#include "Scenes/SceneCheck.h"
#include "Scenes/SceneNames.h"
#include "Scenes/ServicePanels.h"
#include "engine/AppOptions.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/services/AdsService.h"
#include "engine/services/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {

namespace {
engine::ui::CanvasGroup& BuildCurtain() {
  auto& canvas = engine::ui::RectTransform::Create("LoadingCurtain");
  canvas.Owner().AddComponent<engine::ui::Canvas>().sortingOrder = kCurtainCanvasOrder;
  auto& curtain = engine::ui::RectTransform::Create("Curtain", canvas);
  curtain.Stretch();
  curtain.Owner().AddComponent<engine::ui::Image>().color = engine::Color::FromHex("#2B2D42");
  return curtain.Owner().AddComponent<engine::ui::CanvasGroup>();
}

// The audio service with its two music players and its sound player, all on the game's mixer.
CodeBase::AudioPooler& BuildAudioPooler(engine::GameObject& parent, const SceneCheck& check) {
  const engine::AudioClipLoader clips(CodeBase::AssetsRoot().string());
  engine::AudioMixer& mixer = engine::AudioMixer::Main();
  auto& obj = engine::GameObject::Create("AudioPooler", &parent);
  auto& pooler = obj.AddComponent<CodeBase::AudioPooler>();
  auto player = [&](const char* name, engine::AudioGroup group) {
    auto& source = engine::GameObject::Create(name, &obj).AddComponent<engine::AudioSource>();
    source.SetOutput(&mixer, group);
    return &source;
  };
  pooler._audioMixer = &mixer;
  pooler._musicA = player("MusicA", engine::AudioGroup::Music);
  pooler._musicB = player("MusicB", engine::AudioGroup::Music);
  pooler._soundSource = player("Sounds", engine::AudioGroup::Sounds);
  pooler.SetClipLoader(clips);
  const auto* data = engine::AssetDatabase::Shared().First<CodeBase::AudioPoolerData>();
  if (check.Require(data, obj, "clips", "no Audio/AudioPoolerData asset is loaded; the game is silent"))
    data->ApplyTo(pooler, clips);
  return pooler;
}
}  // namespace

void BuildStartupScene(const SceneCheck& check) {
  engine::ui::CanvasGroup& curtain = BuildCurtain();

  auto& root = engine::GameObject::Create("Bootstrap");
  auto& bootstrap = root.AddComponent<CodeBase::Bootstrap>();

  auto& loader = engine::GameObject::Create("SceneLoader", &root).AddComponent<CodeBase::SceneLoader>();
  loader._gameplay = kHome;
  loader._forest = kForest;
  loader._curtain = &curtain;
  bootstrap._sceneLoader = &loader;

  bootstrap._globalConfigs = engine::AssetDatabase::Shared().First<CodeBase::GlobalConfigs>();
  check.Require(bootstrap._globalConfigs, root, "_globalConfigs", "no Data/GlobalConfigs asset is loaded");

  auto& ads = engine::GameObject::Create("AdController", &root).AddComponent<CodeBase::ADS::AdController>();
  ads.noAds = engine::AppOptions::Current().noAds;
  // The wrapper is built when the ads layer reports its own set-up (on the first frame).
  if (engine::AdsService* layer = engine::Services::Ads())
    ads.Bag().Add(layer->onInitialized.Subscribe([&ads] { ads.Construct(); }));
  bootstrap._adController = &ads;
  bootstrap._analyticsService =
      &engine::GameObject::Create("AnalyticsService", &root).AddComponent<CodeBase::AnalyticsService>();
  auto& sender = engine::GameObject::Create("NotificationSender", &root).AddComponent<CodeBase::NotificationSender>();
  sender._notifications.push_back({CodeBase::NotificationType::ReturnGame,
                                   {"Notifications", "ReturnGameTitle"},
                                   {"Notifications", "ReturnGameText"}});
  bootstrap._notificationSender = &sender;
  bootstrap._audioPooler = &BuildAudioPooler(root, check);
  bootstrap._settingsView = &BuildSettingsPanel(root);
  bootstrap._aboutAuthorsView = &BuildCreditsPanel(root);
}

}  // namespace Scenes
