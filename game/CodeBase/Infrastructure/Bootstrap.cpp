#include "CodeBase/Infrastructure/Bootstrap.h"

#include "CodeBase/Infrastructure/AdController.h"
#include "CodeBase/Infrastructure/AnalyticsService.h"
#include "CodeBase/Infrastructure/AudioPooler.h"
#include "CodeBase/Infrastructure/NotificationSender.h"
#include "CodeBase/Menu/AboutAuthorsView.h"
#include "CodeBase/Menu/SettingsView.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace CodeBase {

namespace {
engine::Ref<Bootstrap>& InstanceSlot() {
  static engine::Ref<Bootstrap> instance;
  return instance;
}
}  // namespace

Bootstrap* Bootstrap::Instance() { return InstanceSlot().Get(); }

void Bootstrap::Start() {
  // A second root would start a second save service and a second load; it only removes itself.
  if (!Init()) return;
  InitServices();
  if (_sceneLoader)
    _sceneLoader->LoadGameplay();
  else
    engine::Log::Warning("Bootstrap: no scene loader set; the home scene is not loaded");
}

bool Bootstrap::Init() {
  Bootstrap* current = Instance();
  if (current && current != this) {
    engine::Log::Warning("Bootstrap: a service root already exists; this one removes itself");
    engine::Destroy(&Owner());
    return false;
  }
  InstanceSlot() = this;
  engine::MarkPersistent(&Owner());
  return true;
}

void Bootstrap::InitServices() {
  saveLoadServive_ = std::make_unique<CodeBase::SaveLoadServive>();
  saveLoadServive_->LoadProgress();

  // A service whose reference is not set is skipped with a warning: the root goes on without it,
  // so a scene with a missing reference still starts.
  if (!_globalConfigs) engine::Log::Warning("Bootstrap: no balancing data set");
  if (_audioPooler)
    _audioPooler->PlayMusic(MusicType::Loading);
  else
    engine::Log::Warning("Bootstrap: no audio service set; the loading music is skipped");
  if (CodeBase::SettingsView* settings = _settingsView.Get())
    settings->Construct();
  else
    engine::Log::Warning("Bootstrap: no settings panel set");
  if (CodeBase::AboutAuthorsView* credits = _aboutAuthorsView.Get())
    credits->Construct();
  else
    engine::Log::Warning("Bootstrap: no credits panel set");
}

void Bootstrap::OnApplicationPause(bool /*paused*/) {
  if (saveLoadServive_) saveLoadServive_->Save();
  if (CodeBase::NotificationSender* sender = _notificationSender.Get())
    sender->SendSingleNotification(NotificationType::ReturnGame, kReturnReminderSeconds);
  else
    engine::Log::WarningOnce("bootstrap-no-notifications", "Bootstrap: no notification sender set; no reminder");
}

}  // namespace CodeBase
