#pragma once
// One collectable item: its links to other items, whether it was obtained and
// used, its bar position and its picture names. A data record only: it never
// gets a picture of its own and is never put on a scene; the inventory bar and
// the close-up build their own sprites from the picture names. The record
// knows whether its saved fields (isUsed, isEnable, scrollIndex) differ from
// the row last saved, so the frame's save point writes only items that changed.

#include "engine/nodes/Sprite.h"

#include <string>

class GameMainItem : public engine::Sprite {
public:
    // A record holding 0 in every number and empty texts, auto-released.
    static GameMainItem* create();
    GameMainItem() = default;
    ~GameMainItem() override = default;

    virtual int getItemID() { return itemID_; }
    virtual void setItemID(int id) { itemID_ = id; }
    virtual int getRelationItemID() { return relationItemID_; }
    virtual void setRelationItemID(int id) { relationItemID_ = id; }
    virtual int getComposedItemID() { return composedItemID_; }
    virtual void setComposedItemID(int id) { composedItemID_ = id; }
    virtual int getDecomposeItemID() { return decomposeItemID_; }
    virtual void setDecomposeItemID(int id) { decomposeItemID_ = id; }
    virtual int getNextStatusItemID() { return nextStatusItemID_; }
    virtual void setNextStatusItemID(int id) { nextStatusItemID_ = id; }
    virtual int getIsUsed() { return isUsed_; }
    virtual void setIsUsed(int used) { setSaved(isUsed_, used); }
    virtual std::string getImgName() { return imgName_; }
    virtual void setImgName(std::string name) { imgName_ = std::move(name); }
    virtual std::string getImgBigName() { return imgBigName_; }
    virtual void setImgBigName(std::string name) { imgBigName_ = std::move(name); }
    virtual int getIsEnable() { return isEnable_; }
    virtual void setIsEnable(int enable) { setSaved(isEnable_, enable); }
    virtual int getScrollIndex() { return scrollIndex_; }
    virtual void setScrollIndex(int index) { setSaved(scrollIndex_, index); }

    // A saved field differs from the saved row.
    bool isUnsaved() const {
        return isUsed_ != saved_.isUsed || isEnable_ != saved_.isEnable || scrollIndex_ != saved_.scrollIndex;
    }
    // The row now holds what the record holds (after a load or a save).
    void markSaved() { saved_ = {isUsed_, isEnable_, scrollIndex_}; }

private:
    // Sets a field that is saved, noting a change for the save point.
    void setSaved(int& field, int value);

    struct SavedFields {
        int isUsed = 0;
        int isEnable = 0;
        int scrollIndex = 0;
    };
    int itemID_ = 0;
    int relationItemID_ = 0;
    int composedItemID_ = 0;
    int decomposeItemID_ = 0;
    int nextStatusItemID_ = 0;
    int isUsed_ = 0;
    std::string imgName_;
    std::string imgBigName_;
    int isEnable_ = 0;
    int scrollIndex_ = 0;
    SavedFields saved_;
};
