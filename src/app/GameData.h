#pragma once

#include "engine/base/RefVector.h"
#include "engine/scene/Sprite.h"

#include <string>
#include <vector>

namespace engine {
class Node;
class RenderTexture;
} // namespace engine
class ListIconMediator;

// The values each build of the game supplies (docs/deployment.md). The defaults are placeholders that
// no store or advertisement network accepts, so a build that forgets them shows no one's ads.
struct GameDeployment {
    std::string appurl = "https://play.google.com/store/apps/details?id=com.example.velvira";
    std::string bannerid = "ca-app-pub-0000000000000000/0000000000";
    std::string amobid = "ca-app-pub-0000000000000000/0000000001";
    std::string cbid = "000000000000000000000000";                  // 24 hexadecimal digits
    std::string cbsig = "0000000000000000000000000000000000000000"; // 40 hexadecimal digits
    std::string mobilecoreid = "00000000000000000000000000000";     // 29 upper-case letters and digits
    std::string UACode = "UA-00000000-0";
};

// The one game-wide record that outlives the scenes: the outfit chosen so far, the two captured
// pictures, reward unlocks, the nodes the reward-lock code keeps between calls, and the product's
// strings. Lives in memory for the whole process; nothing is saved.
class GameData {
  public:
    static constexpr std::size_t kRewardFlagCount = 50;

    static GameData* getInstance();

    // The game keeps every choice when a room restarts.
    void initData() {}
    // Every choice and flag back to its start, the badge lists emptied and the captured pictures released
    // (the shown list icons are the room list's to let go of).
    void reset();
    // Puts a build's deployment values in place (at start-up, before anything reads them).
    void applyDeployment(const GameDeployment& values);

    // The caller retains the textures and hands that reference over; reset() releases them.
    virtual engine::RenderTexture* getMakeUpRender() const { return _makeUpRender; }
    virtual void setMakeUpRender(engine::RenderTexture* render) { _makeUpRender = render; }
    virtual engine::RenderTexture* getStickRender() const { return _stickRender; }
    virtual void setStickRender(engine::RenderTexture* render) { _stickRender = render; }
    virtual int getHairIndex() const { return _hairIndex; }
    virtual void setHairIndex(int index) { _hairIndex = index; }
    virtual int getHatIndex() const { return _hatIndex; }
    virtual void setHatIndex(int index) { _hatIndex = index; }
    virtual int getNecklaceIndex() const { return _necklaceIndex; }
    virtual void setNecklaceIndex(int index) { _necklaceIndex = index; }
    virtual int getearringIndex() const { return _earringIndex; }
    virtual void setearringIndex(int index) { _earringIndex = index; }
    virtual int getDressIndex() const { return _dressIndex; }
    virtual void setDressIndex(int index) { _dressIndex = index; }
    virtual int getShoseIndex() const { return _shoseIndex; }
    virtual void setShoseIndex(int index) { _shoseIndex = index; }
    virtual int getGuashiIndex() const { return _guashiIndex; }
    virtual void setGuashiIndex(int index) { _guashiIndex = index; }
    virtual int getChibangIndex() const { return _chibangIndex; }
    virtual void setChibangIndex(int index) { _chibangIndex = index; }
    virtual std::string getappname() const { return _appname; }
    virtual void setappname(std::string value) { _appname = std::move(value); }
    virtual std::string getapppicname() const { return _apppicname; }
    virtual void setapppicname(std::string value) { _apppicname = std::move(value); }
    virtual std::string getappurl() const { return _appurl; }
    virtual void setappurl(std::string value) { _appurl = std::move(value); }
    virtual std::string getbannerid() const { return _bannerid; }
    virtual void setbannerid(std::string value) { _bannerid = std::move(value); }
    virtual std::string getamobid() const { return _amobid; }
    virtual void setamobid(std::string value) { _amobid = std::move(value); }
    virtual std::string getcbid() const { return _cbid; }
    virtual void setcbid(std::string value) { _cbid = std::move(value); }
    virtual std::string getcbsig() const { return _cbsig; }
    virtual void setcbsig(std::string value) { _cbsig = std::move(value); }
    virtual std::string getmobilecoreid() const { return _mobilecoreid; }
    virtual void setmobilecoreid(std::string value) { _mobilecoreid = std::move(value); }
    virtual std::string getUACode() const { return _UACode; }
    virtual void setUACode(std::string value) { _UACode = std::move(value); }
    // A copy: changing it changes nothing until it is passed back.
    virtual std::vector<bool> gethuazhuangADVector() const { return _huazhuangADVector; }
    virtual void sethuazhuangADVector(std::vector<bool> flags) { _huazhuangADVector = std::move(flags); }

  protected:
    GameData();
    // Fills the flag vectors; part of the first getInstance().
    void init();
    // Never destroyed: it lives as long as the process.
    ~GameData() = default;

    engine::RenderTexture* _makeUpRender = nullptr;
    engine::RenderTexture* _stickRender = nullptr;
    int _hairIndex = 5;
    int _hatIndex = 0;
    int _necklaceIndex = 0;
    int _earringIndex = 0;
    int _dressIndex = 5;
    int _shoseIndex = 0;
    int _guashiIndex = 0;
    int _chibangIndex = 2;
    std::string _appname = "Velvira";
    std::string _apppicname = "velvira";
    std::string _appurl;
    std::string _bannerid;
    std::string _amobid;
    std::string _cbid;
    std::string _cbsig;
    std::string _mobilecoreid;
    std::string _UACode;

  public:
    // Lock badges put on tools; they belong to the scene they were put in.
    std::vector<engine::Node*> _rewardLockSprites;
    // The makeup room's reward-locked tools, entry i belonging to flag i of the makeup flags.
    std::vector<engine::Node*> _huazhuangRewardNodes;
    // Overlays of the icons of the list now shown, each kept alive while listed.
    engine::RefVector<engine::Sprite> _iconTextSprites;
    // The icons of the vertical list now shown; the rooms retain and release them.
    std::vector<ListIconMediator*> _listIcons;

  protected:
    // Unlock flags, false while an item is still locked; indexed by list position.
    std::vector<bool> _huazhuangADVector;

  public:
    std::vector<bool> _hairADVector;
    std::vector<bool> _necklaceADVector;
    std::vector<bool> _dressADVector;
    std::vector<bool> _shoseADVector;
    std::vector<bool> _chibangADVector;
};
