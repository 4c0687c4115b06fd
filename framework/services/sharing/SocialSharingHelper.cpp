/*
 * Builds an Android send intent from text and attachments and starts it on the current activity.
 * ShareImage is a shortcut that calls Share with a single file.
 */
#include "framework/services/sharing/SocialSharingHelper.h"

#include "engine/platform/AndroidBridge.h"
#include "engine/platform/AndroidIntent.h"
#include "framework/services/paths/SystemPath.h"

namespace Kestrune {

void SocialSharingHelper::Share(const std::string& body, const std::string& subject, bool chooser, const std::string& chooserText,
                                const std::string& url, const std::optional<std::vector<std::string>>& filePathList) {
    Engine::AndroidIntent intent;
    intent.SetAction(Engine::AndroidIntent::ACTION_SEND_MULTIPLE).SetType("*/*");
    intent.PutExtra(Engine::AndroidIntent::EXTRA_SUBJECT, subject);
    intent.PutExtra(Engine::AndroidIntent::EXTRA_TEXT, body);
    // A url takes precedence: when it is set, the file list is ignored. With neither, no stream is
    // added.
    if (!url.empty()) {
        intent.streams = {url};
    } else if (filePathList) {
        for (const std::string& path : *filePathList) intent.streams.push_back("file://" + path);
    }
    const Engine::AndroidBridge::Activity activity = Engine::AndroidBridge::CurrentActivity();
    // Wrapping comes last because the chooser takes over the finished intent, extras and streams
    // included.
    if (chooser) intent = Engine::AndroidIntent::CreateChooser(std::move(intent), chooserText);
    activity.StartActivity(intent);
}

void SocialSharingHelper::ShareImage(const std::string& body, const std::string& subject, const SystemPath& imagePath) {
    Share(body, subject, true, "Select app to share with", "", std::vector<std::string>{BasePath::Manipulator::GetAsString(imagePath)});
}

} // namespace Kestrune
