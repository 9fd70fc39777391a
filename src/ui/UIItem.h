#pragma once
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace ui_item {
// An enumeration's name through a ToString found beside it; its number otherwise. Kept out of
// UIItem, whose own ToString would hide the one beside the enumeration.
template <class E>
std::string NameOf(E value) {
  if constexpr (requires { ToString(value); }) return std::string(ToString(value));
  else return std::to_string(static_cast<long long>(value));
}
}  // namespace ui_item

// A value of any kind that a widget holds for its caller: the record a list row shows, a choice
// of a selector. Two are equal when they hold the same kind of value and the values compare
// equal (records held by reference: the same record). Its text form is a string unchanged, a
// number in digits, an enumeration by its name; its integer form a number, an enumeration's
// value or a string's digits.
class UIItem {
 public:
  UIItem() = default;
  UIItem(const char* text) : UIItem(std::string(text)) {}
  template <class T, std::enable_if_t<!std::is_same_v<std::decay_t<T>, UIItem>, int> = 0>
  UIItem(T value) : _held(std::make_shared<Held<std::decay_t<T>>>(std::move(value))) {}

  bool empty() const { return !_held; }
  // The value when it is of kind T, else null.
  template <class T>
  const T* As() const {
    auto* h = dynamic_cast<const Held<T>*>(_held.get());
    return h ? &h->value : nullptr;
  }
  std::string ToString() const { return _held ? _held->Text() : std::string(); }
  int ToInt() const { return _held ? _held->Int() : 0; }
  bool operator==(const UIItem& other) const {
    if (!_held || !other._held) return !_held && !other._held;
    return _held->Equals(*other._held);
  }

 private:
  struct Base {
    virtual ~Base() = default;
    virtual bool Equals(const Base& other) const = 0;
    virtual std::string Text() const = 0;
    virtual int Int() const = 0;
  };
  template <class T>
  struct Held : Base {
    explicit Held(T v) : value(std::move(v)) {}
    T value;
    bool Equals(const Base& other) const override {
      auto* o = dynamic_cast<const Held<T>*>(&other);
      if constexpr (std::equality_comparable<T>) return o && o->value == value;
      else return o == this;
    }
    std::string Text() const override {
      if constexpr (std::is_same_v<T, std::string>) return value;
      else if constexpr (std::is_enum_v<T>) return ui_item::NameOf(value);
      else if constexpr (std::is_arithmetic_v<T>) return std::to_string(value);
      else return std::string();
    }
    int Int() const override {
      if constexpr (std::is_same_v<T, std::string>) return ParseInt(value);
      else if constexpr (std::is_enum_v<T> || std::is_arithmetic_v<T>) return static_cast<int>(value);
      else return 0;
    }
  };
  static int ParseInt(const std::string& s);

  std::shared_ptr<const Base> _held;
};
