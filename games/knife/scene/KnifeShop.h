// The knife shop: one item per knife on sale, the marked knife shown large, the unlocked count, and two
// ways to spend apples (the marked knife, or a random locked one after a short roulette).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "games/knife/rules/KnifeShopModel.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/gfx/Sprite.h"

namespace twelve {
class Button;
class Image;
class Text;
}  // namespace twelve

namespace twelve::knife {

class KnifeShop;

// One knife on sale: the scene builds each from the item template and its knife.
struct ShopKnife {
  Prefab knife;
  SpritePtr sprite;
};

class ShopItem : public Component {
 public:
  int index = 0;
  Ref<Image> bgImage, knifeImage, overlay;
  Ref<GameObject> selectIamge;
  Color unlockKnifeBGColor = Color::White(), lockKnifeBGColor{0.6f, 0.6f, 0.6f, 1};
  Color unlockKnifeColor{1, 1, 1, 0}, lockKnifeColor{0.1f, 0.1f, 0.2f, 0.85f};
  std::shared_ptr<AudioClip> unlockKnifesfx, lockKnifesfx, confirmKnifeSfx;
  Ref<KnifeShop> shopRef;

  void setup(int i, KnifeShop* shop);
  void UpdateUIColor();
  void OnClick();
  bool KnifeUnlock() const;
  bool selected() const;
  void SetSelected(bool on);
};

class KnifeShop : public Component {
 public:
  static Ref<KnifeShop> intance;

  Ref<GameObject> shopUIParent, bg;
  // Makes one item under the page (UI objects are made in place rather than copied from a template).
  std::function<ShopItem*(GameObject* parent)> shopKnifePrefab;
  Ref<Transform> shopPageContent;
  std::vector<ShopKnife> shopKnifeList;
  Ref<Text> unlockKnifeCounterLbl;
  Ref<Button> unlockNowBtn, unlockRandomBtn;
  Ref<Image> selectedKnifeImageUnlock, selectedKnifeImageLock;
  Ref<GameObject> knifeBackeffect1, knifeBackeffect2;
  ShopPrices prices;
  std::shared_ptr<AudioClip> onUnlocksfx, RandomUnlockSfx;
  std::vector<Ref<ShopItem>> shopItems;
  // The items' grid under shopPageContent: the first cell's centre, the step to the next, per row.
  Vec2 firstCell, cellStep{140, -160};
  int columns = 4;

  void Start() override;
  void OnDestroy() override;

  void ShowShop();
  void CloseShop();
  void UpdateUI();
  void UnlockKnife();
  void UnlockRandomKnife();
  ShopItem* selectedShopItem() const;
  bool unlockingRandom() const { return model_ && model_->rouletteRunning(); }
  KnifeShopModel* model() const { return model_.get(); }
  // The marked item changed in the model: show it on the items.
  void ShowMark();

 private:
  Routine Roulette();
  std::unique_ptr<KnifeShopModel> model_;
};

}  // namespace twelve::knife
