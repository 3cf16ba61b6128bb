// Signals: a list of listeners called in connection order, with scoped connections so that a
// destroyed listener is never called.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace detail {
struct 信号槽基类 {
    virtual ~信号槽基类() = default;
    virtual void 断开(std::uint64_t id) = 0;
};
}  // namespace detail

// Holds one connection; disconnects when destroyed or reset. Movable, not copyable.
class 连接 {
  public:
    连接() = default;
    连接(std::weak_ptr<detail::信号槽基类> 槽, std::uint64_t id) : _槽(std::move(槽)), _id(id) {}
    连接(const 连接&) = delete;
    连接& operator=(const 连接&) = delete;
    连接(连接&& o) noexcept : _槽(std::move(o._槽)), _id(o._id) { o._id = 0; }
    连接& operator=(连接&& o) noexcept {
        if (this != &o) {
            断开();
            _槽 = std::move(o._槽);
            _id = o._id;
            o._id = 0;
        }
        return *this;
    }
    ~连接() { 断开(); }

    void 断开() {
        if (auto s = _槽.lock()) s->断开(_id);
        _槽.reset();
        _id = 0;
    }
    bool 已连接() const { return _id != 0 && !_槽.expired(); }

  private:
    std::weak_ptr<detail::信号槽基类> _槽;
    std::uint64_t _id = 0;
};

// A group of connections owned by one listener (a window, a service), all cut together.
class 连接组 {
  public:
    void 加入(连接 c) { _连接.push_back(std::move(c)); }
    连接组& operator+=(连接 c) {
        加入(std::move(c));
        return *this;
    }
    void 断开全部() { _连接.clear(); }
    std::size_t 数量() const { return _连接.size(); }

  private:
    std::vector<连接> _连接;
};

template <class... Args>
class 信号 {
  public:
    using 回调 = std::function<void(Args...)>;

    信号() : _槽(std::make_shared<槽>()) {}
    // A copied or reset owner gets a fresh, empty signal: listeners belong to one object.
    信号(const 信号&) : _槽(std::make_shared<槽>()) {}
    信号& operator=(const 信号&) {
        _槽 = std::make_shared<槽>();
        return *this;
    }

    // The returned connection must be kept: dropping it disconnects at once.
    [[nodiscard]] 连接 连接到(回调 f) {
        auto id = ++_槽->下一个id;
        _槽->监听者.push_back({id, std::make_shared<回调>(std::move(f))});
        return 连接(_槽, id);
    }

    // Listeners added during an emission are not called by it; removed ones are skipped.
    void 发出(Args... args) const {
        auto 保活 = _槽;
        auto 快照 = 保活->监听者;
        for (auto& [id, f] : 快照) {
            if (保活->仍在(id)) (*f)(args...);
        }
    }
    void operator()(Args... args) const { 发出(args...); }

    std::size_t 监听数量() const { return _槽->监听者.size(); }

  private:
    struct 槽 : detail::信号槽基类 {
        std::uint64_t 下一个id = 0;
        std::vector<std::pair<std::uint64_t, std::shared_ptr<回调>>> 监听者;
        void 断开(std::uint64_t id) override {
            std::erase_if(监听者, [id](auto& p) { return p.first == id; });
        }
        bool 仍在(std::uint64_t id) const {
            for (auto& p : 监听者)
                if (p.first == id) return true;
            return false;
        }
    };
    std::shared_ptr<槽> _槽;
};
