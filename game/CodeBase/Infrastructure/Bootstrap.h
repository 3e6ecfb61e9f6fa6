#pragma once
// The service root: on its first frame it becomes the one instance, survives every scene
// change, loads the progress, sets up the services that every scene uses and asks for the home
// scene. Every other part reaches the long-lived services through Bootstrap::Instance().
// On every pause change of the application it saves; on the first it schedules the reminder.
#include <memory>

#include "CodeBase/Infrastructure/SceneLoader.h"
#include "CodeBase/Progress/SaveLoadServive.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace CodeBase {

class AudioPooler;
class GlobalConfigs;
class AnalyticsService;
class NotificationSender;
class SettingsView;
class AboutAuthorsView;
namespace ADS {
class AdController;
}

class Bootstrap : public engine::Component {
 public:
  // Set by the start-up scene. The services live below the root's object, so none of them goes
  // with a scene change.
  engine::Ref<CodeBase::SceneLoader> _sceneLoader;
  engine::Ref<CodeBase::AudioPooler> _audioPooler;
  engine::Ref<CodeBase::ADS::AdController> _adController;
  const CodeBase::GlobalConfigs* _globalConfigs = nullptr;
  engine::Ref<CodeBase::AnalyticsService> _analyticsService;
  engine::Ref<CodeBase::NotificationSender> _notificationSender;
  engine::Ref<CodeBase::SettingsView> _settingsView;
  engine::Ref<CodeBase::AboutAuthorsView> _aboutAuthorsView;

  // The live root; null before the start-up scene's first frame.
  static Bootstrap* Instance();

  engine::Ref<CodeBase::SceneLoader> SceneLoader() const { return _sceneLoader; }
  engine::Ref<CodeBase::AudioPooler> AudioPooler() const { return _audioPooler; }
  engine::Ref<CodeBase::ADS::AdController> AdController() const { return _adController; }
  engine::Ref<CodeBase::AnalyticsService> AnalyticsService() const { return _analyticsService; }
  engine::Ref<CodeBase::NotificationSender> NotificationSender() const { return _notificationSender; }
  const CodeBase::GlobalConfigs* GlobalConfigs() const { return _globalConfigs; }
  CodeBase::SaveLoadServive* SaveLoadServive() const { return saveLoadServive_.get(); }
  engine::Ref<CodeBase::SettingsView> SettingsView() const { return _settingsView; }
  engine::Ref<CodeBase::AboutAuthorsView> AboutAuthorsView() const { return _aboutAuthorsView; }

  void Start() override;
  // Every pause change, either way: save; the first also schedules the return reminder.
  void OnApplicationPause(bool paused) override;

  static constexpr int kReturnReminderSeconds = 14400;

 private:
  // Claims the instance; false (and the object removed) when another root already holds it.
  bool Init();
  void InitServices();

  std::unique_ptr<CodeBase::SaveLoadServive> saveLoadServive_;
};

}  // namespace CodeBase
