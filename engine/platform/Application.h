#pragma once

#include <string>

namespace engine {

struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

enum class LanguageType { ENGLISH };
enum class Platform { OS_LINUX, OS_ANDROID };

// The application the engine runs. The game derives from it; the one instance registers itself as
// the shared application when it is constructed.
class Application {
  public:
    virtual ~Application();
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void setAnimationInterval(float interval);
    virtual void initGLContextAttrs() {}
    virtual LanguageType getCurrentLanguage();
    virtual const char* getCurrentLanguageCode();
    virtual Platform getTargetPlatform();
    virtual bool openURL(const std::string& url);
    virtual void applicationScreenSizeChanged(int newWidth, int newHeight);

    static Application* getInstance();
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

  public:
    Application();
};

// The engine's native start hook, defined by the game: the host calls it once when it loads the library.
void engine_app_init();

} // namespace engine
