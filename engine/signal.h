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

    // Listeners added during an emission are not called by it; removed ones are skipped. A steady
    // emission allocates nothing: listeners removed meanwhile are only marked, and dropped once the
    // outermost emission is over.
    void 发出(Args... args) const {
        auto 保活 = _槽;
        auto& 当前 = *保活;
        const std::size_t 数 = 当前.监听者.size();
        ++当前.发出深度;
        struct 收尾 {
            槽& s;
            ~收尾() {
                if (--s.发出深度 == 0 && s.有已断开) {
                    std::erase_if(s.监听者, [](auto& p) { return p.first == 0; });
                    s.有已断开 = false;
                }
            }
        } 结束{当前};
        for (std::size_t i = 0; i < 数; ++i) {
            if (当前.监听者[i].first == 0) continue;
            auto f = 当前.监听者[i].second;
            (*f)(args...);
        }
    }
    void operator()(Args... args) const { 发出(args...); }

    std::size_t 监听数量() const {
        std::size_t n = 0;
        for (auto& p : _槽->监听者) n += p.first != 0;
        return n;
    }

  private:
    struct 槽 : detail::信号槽基类 {
        std::uint64_t 下一个id = 0;
        // A removed listener's id is 0 until the emission under way ends.
        std::vector<std::pair<std::uint64_t, std::shared_ptr<回调>>> 监听者;
        int 发出深度 = 0;
        bool 有已断开 = false;
        void 断开(std::uint64_t id) override {
            if (发出深度 == 0) {
                std::erase_if(监听者, [id](auto& p) { return p.first == id; });
                return;
            }
            for (auto& p : 监听者)
                if (p.first == id) {
                    p.first = 0;
                    有已断开 = true;
                }
        }
    };
    std::shared_ptr<槽> _槽;
};
