/*
 * Keeps the shop's UI in step with its model and passes the player's clicks on to that model.
 * Start builds the model and makes the items from the knife list; from then on a click on an item
 * asks the model what to do, acts on the answer, and redraws through ShowMark and UpdateUI. Apples
 * are spent through UnlockKnife, or through UnlockRandomKnife and its coroutine. The marked knife
 * drives the large preview, while the chosen one is what UpdateUI hands to GameManager and the
 * main menu.
 */
#include "games/knife/scene/KnifeShop.h"

#include <algorithm>
#include <string>

#include "games/common/scene/PlatformRandom.h"
#include "games/knife/scene/GameManager.h"
#include "games/knife/scene/MainMenu.h"
#include "games/knife/scene/SoundManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace twelve::knife {

Ref<KnifeShop> KnifeShop::intance;

// ---- ShopItem ----

void ShopItem::setup(int i, KnifeShop* shop) {
  // The index has to be set before UpdateUIColor, which looks up the unlocked state by it. The
  // sprite lookup has no range check, so i must be a valid position in shopKnifeList, as it is in
  // Start's loop.
  shopRef = shop;
  index = i;
  const SpritePtr& sprite = shop->shopKnifeList[static_cast<size_t>(i)].sprite;
  if (Image* image = knifeImage.get()) image->sprite = sprite;
  if (Image* o = overlay.get()) o->sprite = sprite;  // the locked look: the knife's own shape, darkened
  UpdateUIColor();
}

bool ShopItem::KnifeUnlock() const { return GameManager::Progress().KnifeUnlocked(index); }
bool ShopItem::selected() const { return selectIamge && selectIamge->activeSelf(); }
void ShopItem::SetSelected(bool on) {
  if (GameObject* marker = selectIamge.get()) marker->SetActive(on);
}

void ShopItem::UpdateUIColor() {
  bool unlocked = KnifeUnlock();
  if (Image* b = bgImage.get()) b->color = unlocked ? unlockKnifeBGColor : lockKnifeBGColor;
  if (Image* o = overlay.get()) {
    o->color = unlocked ? unlockKnifeColor : lockKnifeColor;
    o->gameObject()->SetActive(!unlocked);
  }
}

// Clicks are dropped while the roulette runs, so they cannot move the mark between its steps. The
// model decides what a click means; this method only carries out the flags it returns.
void ShopItem::OnClick() {
  KnifeShop* shop = shopRef.get();
  if (!shop || !shop->model() || shop->unlockingRandom()) return;
  ShopClick click = shop->model()->Click(index);
  SoundManager* s = Sounds();
  if (click.closePanel) {
    // Confirming closes the whole shop, its dimmed background too, so throws reach the play area again.
    shop->CloseShop();
  }
  if (s) {
    if (click.confirmSfx) s->PlaySingle(confirmKnifeSfx, 1);
    if (click.lockSfx) s->PlaySingle(lockKnifesfx, 1);
    if (click.unlockSfx) s->PlaySingle(unlockKnifesfx, 1);
  }
  // The redraw runs even when the shop has just been closed, because UpdateUI also passes the
  // chosen knife to GameManager and the menu.
  shop->ShowMark();
  shop->UpdateUI();
}

// ---- KnifeShop ----

void KnifeShop::Start() {
  // A second shop stops here while another one is registered, so it has no model and makes no
  // items.
  if (intance && intance.get() != this) return;
  intance = this;
  // The model receives the list's size and the prices here, so both must be filled in before Start
  // runs.
  model_ = std::make_unique<KnifeShopModel>(GameManager::Progress(), static_cast<int>(shopKnifeList.size()), prices);
  if (Button* b = unlockNowBtn.get())
    if (Text* t = b->gameObject()->GetComponentInChildren<Text>(true)) t->text = std::to_string(prices.UnlockPrice);
  if (Button* b = unlockRandomBtn.get())
    if (Text* t = b->gameObject()->GetComponentInChildren<Text>(true)) t->text = std::to_string(prices.UnlockRandomPrice);
  shopItems.clear();
  for (size_t i = 0; i < shopKnifeList.size(); ++i) {
    if (!shopKnifePrefab) break;
    ShopItem* item = shopKnifePrefab(shopPageContent ? shopPageContent->gameObject() : gameObject());
    if (!item) continue;
    GameObject* go = item->gameObject();
    item->setup(static_cast<int>(i), this);
    go->name = std::to_string(i);
    // Cells fill row by row. With 4 columns and the default step, item 6 gets column 2 and row 1,
    // which puts it 280 right of and 160 below the first cell. The max keeps a column count of 0
    // from dividing by zero.
    int col = static_cast<int>(i) % std::max(1, columns), row = static_cast<int>(i) / std::max(1, columns);
    UI::RectOf(go)->anchoredPosition = {firstCell.x + cellStep.x * static_cast<float>(col),
                                        firstCell.y + cellStep.y * static_cast<float>(row)};
    shopItems.emplace_back(item);
  }
  // The chosen knife is selected through the same path as a player's click, which ends in ShowMark
  // and UpdateUI. It needs the items, so it comes after the loop.
  int chosen = model_->Chosen();
  if (chosen < static_cast<int>(shopItems.size()))
    if (ShopItem* item = shopItems[static_cast<size_t>(chosen)].get()) item->OnClick();
}

void KnifeShop::OnDestroy() {
  // Only the registered shop clears the pointer; destroying a duplicate leaves the working one
  // reachable.
  if (intance.get() == this) intance = nullptr;
}

// Goes by the visible marker rather than the model, so the answer is only as fresh as the last
// ShowMark.
ShopItem* KnifeShop::selectedShopItem() const {
  for (const Ref<ShopItem>& item : shopItems)
    if (ShopItem* i = item.get(); i && i->selected()) return i;
  return nullptr;
}

void KnifeShop::ShowMark() {
  // Without a model the mark is -1, which matches no item set up by Start, so their markers go
  // off.
  int marked = model_ ? model_->marked() : -1;
  for (const Ref<ShopItem>& item : shopItems)
    if (ShopItem* i = item.get()) i->SetSelected(i->index == marked);
}

void KnifeShop::UpdateUI() {
  if (!model_) return;
  int marked = model_->marked();
  if (marked >= 0 && marked < static_cast<int>(shopKnifeList.size())) {
    bool unlocked = model_->Unlocked(marked);
    const SpritePtr& sprite = shopKnifeList[static_cast<size_t>(marked)].sprite;
    // The two images share the sprite and take opposite active states, so only one of them shows.
    if (Image* i = selectedKnifeImageUnlock.get()) {
      i->sprite = sprite;
      i->gameObject()->SetActive(unlocked);
    }
    if (Image* i = selectedKnifeImageLock.get()) {
      i->sprite = sprite;
      i->gameObject()->SetActive(!unlocked);
    }
    if (GameObject* e = knifeBackeffect1.get()) e->SetActive(unlocked);
    if (GameObject* e = knifeBackeffect2.get()) e->SetActive(unlocked);
  }
  if (Text* t = unlockKnifeCounterLbl.get())
    t->text = std::to_string(model_->UnlockedCount()) + "/" + std::to_string(model_->knifeCount());
  if (model_->AllUnlocked()) {
    if (Button* b = unlockNowBtn.get()) b->interactable = false;
    if (Button* b = unlockRandomBtn.get()) b->interactable = false;
  }
  int chosen = model_->Chosen();
  if (chosen < static_cast<int>(shopKnifeList.size())) {
    GameManager::selectedKnifePrefab = shopKnifeList[static_cast<size_t>(chosen)].knife;
    if (MainMenu* menu = MainMenu::intance.get())
      if (Image* i = menu->selectedKnifeImage.get()) i->sprite = shopKnifeList[static_cast<size_t>(chosen)].sprite;
  }
}

void KnifeShop::ShowShop() {
  if (GameObject* p = shopUIParent.get()) p->SetActive(true);
  if (GameObject* b = bg.get()) b->SetActive(true);
  // A mark left on another knife is dropped when the shop opens: with knife 2 chosen and 5 marked,
  // 2 is marked again.
  if (model_ && model_->marked() != model_->Chosen()) model_->Mark(model_->Chosen());
  ShowMark();
  UpdateUI();
}

void KnifeShop::CloseShop() {
  if (GameObject* p = shopUIParent.get()) p->SetActive(false);
  if (GameObject* b = bg.get()) b->SetActive(false);
}

void KnifeShop::UnlockKnife() {
  if (!model_ || model_->rouletteRunning()) return;
  SoundManager* s = Sounds();
  // A refused purchase only gives the button sound; the UI stays as it was.
  if (!model_->UnlockMarked()) {
    if (s) s->PlaybtnSfx();
    return;
  }
  if (ShopItem* item = selectedShopItem()) item->UpdateUIColor();
  UpdateUI();
  if (s) s->PlaySingle(onUnlocksfx, 1);
}

void KnifeShop::UnlockRandomKnife() {
  if (!model_) return;
  // Too few apples get a button sound, whereas a refusal from StartRoulette passes silently.
  if (GameManager::Apple() < prices.UnlockRandomPrice) {
    if (SoundManager* s = Sounds()) s->PlaybtnSfx();
    return;
  }
  if (model_->StartRoulette()) StartCoroutine(Roulette());
}

// Runs as a coroutine with one random source for all its steps. The 0.2 second wait follows each
// step, the last one too, so 10 steps take about 2 seconds before the result is shown.
Routine KnifeShop::Roulette() {
  common::PlatformRandom random;
  int steps = model_->StepCount();
  for (int step = 0; step < steps; ++step) {
    if (model_->Step(random)) {
      ShowMark();
      if (SoundManager* s = Sounds()) s->PlaySingle(RandomUnlockSfx, 1);
    }
    co_await WaitForSeconds{0.2f};
  }
  int unlocked = model_->FinishRoulette();
  ShowMark();
  // The range check also covers a negative result, in which case no item is recoloured.
  if (unlocked >= 0 && unlocked < static_cast<int>(shopItems.size()))
    if (ShopItem* item = shopItems[static_cast<size_t>(unlocked)].get()) item->UpdateUIColor();
  UpdateUI();
  if (SoundManager* s = Sounds()) s->PlaySingle(onUnlocksfx, 1);
}

}  // namespace twelve::knife
