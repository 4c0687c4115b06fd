/*
 * Starts the Android settings screen for a category from the current activity. Fetching the
 * activity, building the intent and starting it share one try block, so an exception at any of
 * these steps is logged and the caller carries on.
 */
#include "framework/services/device/DeviceSettings.h"

#include <exception>

#include "engine/log/Logger.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/AndroidIntent.h"

namespace Kestrune {

void DeviceSettings::OpenSettings(Category category) {
    try {
        const Engine::AndroidBridge::Activity activity = Engine::AndroidBridge::CurrentActivity();
        switch (category) {
        case Category::Application: {
            // The details screen shows the application named in its URI, here the one that owns
            // the activity.
            const std::string uri = Engine::AndroidBridge::UriFromParts("package", activity.PackageName());
            Engine::AndroidIntent intent("android.settings.APPLICATION_DETAILS_SETTINGS", uri);
            intent.AddCategory("android.intent.category.DEFAULT");
            intent.SetFlags(Engine::AndroidIntent::FLAG_ACTIVITY_NEW_TASK);
            activity.StartActivity(intent);
            break;
        }
        case Category::Advertising:
            activity.StartActivity(Engine::AndroidIntent("com.google.android.gms.settings.ADS_PRIVACY"));
            break;
        }
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
}

} // namespace Kestrune
