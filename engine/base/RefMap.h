#pragma once
// Retaining containers: a string-keyed hash map and a vector that hold one
// reference to each stored object. A removed or overwritten object's reference
// goes to the frame's pool, so it outlives the call-back that replaced it.

#include "engine/base/Ref.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

template <class V> class RefMap {
public:
    RefMap() = default;
    RefMap(const RefMap&) = delete;
    RefMap& operator=(const RefMap&) = delete;
    ~RefMap() { clear(); }

    // Stores obj under key; the previous object under key (if any) is released
    // after obj is retained, so re-inserting the same object is safe.
    void insert(const std::string& key, V obj) {
        if (obj) obj->retain();
        auto it = map_.find(key);
        if (it != map_.end()) {
            V old = it->second;
            it->second = obj;
            if (old) old->releaseLater();
        } else {
            map_.emplace(key, obj);
        }
    }
    V at(const std::string& key) const {
        auto it = map_.find(key);
        return it == map_.end() ? nullptr : it->second;
    }
    bool contains(const std::string& key) const { return map_.count(key) != 0; }
    void erase(const std::string& key) {
        auto it = map_.find(key);
        if (it == map_.end()) return;
        V old = it->second;
        map_.erase(it);
        if (old) old->releaseLater();
    }
    void clear() {
        auto old = std::move(map_);
        map_.clear();
        for (auto& [k, v] : old)
            if (v) v->releaseLater();
    }
    size_t size() const { return map_.size(); }
    bool empty() const { return map_.empty(); }
    auto begin() const { return map_.begin(); }
    auto end() const { return map_.end(); }

private:
    std::unordered_map<std::string, V> map_;
};

template <class T> class RefVector {
public:
    RefVector() = default;
    RefVector(const RefVector& o) : items_(o.items_) {
        for (T* p : items_) p->retain();
    }
    RefVector& operator=(const RefVector& o) {
        if (this == &o) return *this;
        // An object in both lists gains its new reference here and loses the old one when the pool
        // drains, so its count ends unchanged.
        for (T* p : o.items_) p->retain();
        clear();
        items_ = o.items_;
        return *this;
    }
    ~RefVector() { clear(); }

    void pushBack(T* obj) {
        obj->retain();
        items_.push_back(obj);
    }
    void insert(size_t index, T* obj) {
        obj->retain();
        items_.insert(items_.begin() + index, obj);
    }
    void eraseObject(T* obj) {
        for (auto it = items_.begin(); it != items_.end(); ++it)
            if (*it == obj) {
                items_.erase(it);
                obj->releaseLater();
                return;
            }
    }
    void erase(size_t index) {
        T* obj = items_[index];
        items_.erase(items_.begin() + index);
        obj->releaseLater();
    }
    void clear() {
        auto old = std::move(items_);
        items_.clear();
        for (T* p : old) p->releaseLater();
    }
    T* at(size_t i) const { return items_[i]; }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    bool contains(const T* obj) const {
        for (T* p : items_)
            if (p == obj) return true;
        return false;
    }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<T*> items_;
};

} // namespace engine
