/*
 * Keeps a pointer to the current application and the GL context attributes, and supplies default
 * answers that a game can override. The attributes live apart from the object, so they can be set
 * before an application exists and outlast it.
 */
#include "engine/platform/Application.h"

#include "engine/director/Director.h"

namespace engine {
namespace {
Application* sharedApplication = nullptr;
GLContextAttrs contextAttrs;
} // namespace

Application::Application() {
    sharedApplication = this;
}

Application::~Application() {
    // If a second application was constructed meanwhile, destroying the first must leave the
    // second registered.
    if (sharedApplication == this)
        sharedApplication = nullptr;
}

Application* Application::getInstance() {
    return sharedApplication;
}

void Application::setAnimationInterval(float interval) {
    Director::getInstance().setAnimationInterval(interval);
}
LanguageType Application::getCurrentLanguage() {
    return LanguageType::ENGLISH;
}
const char* Application::getCurrentLanguageCode() {
    return "en";
}
Platform Application::getTargetPlatform() {
    return Platform::OS_LINUX;
}
bool Application::openURL(const std::string&) {
    return false;
}
void Application::applicationScreenSizeChanged(int, int) {}

void Application::setGLContextAttrs(const GLContextAttrs& attrs) {
    contextAttrs = attrs;
}
GLContextAttrs Application::getGLContextAttrs() {
    return contextAttrs;
}

} // namespace engine
