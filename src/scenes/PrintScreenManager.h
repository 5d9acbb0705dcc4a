#pragma once

namespace engine {
class RenderTexture;
}

// Captures the girl and her background into one picture, writes it once per capture to the path the
// host gives, and asks the host to save, share or e-mail it.
class PrintScreenManager {
  public:
    static PrintScreenManager* getInstance();

    engine::RenderTexture* printScreen();
    void savePrintScreen();
    void sharePrintScreen();
    void sendEmailPrintScreen();
    void beginSavePrintScreen();
    void savePrintScreening();

    // Lets go of the picture; the next capture makes one afresh, at the window's size then.
    void reset();

    bool isSaved() const { return _isSaved; }
    int getMode() const { return _mode; }

  private:
    PrintScreenManager() = default;

    engine::RenderTexture* _renderTexture = nullptr;
    bool _isSaved = false;
    int _mode = 0;
};
