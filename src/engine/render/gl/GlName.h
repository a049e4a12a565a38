#pragma once

/// Owns one GL object. One that outlives its context is forgotten, not deleted.
class GlName {
public:
    enum class Kind { Buffer, Texture, Renderbuffer, Framebuffer, VertexArray, Program };

    explicit GlName(Kind kind);
    ~GlName();
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    unsigned Id() const { return id; }
    /// False once its context has gone, or once it is released.
    bool IsAlive() const;
    /// Deletes the object now, while its owner lives on.
    void Release();

    /// Says that the context, with all its objects, is going.
    static void ForgetAll();

private:
    Kind kind;
    unsigned id = 0;
    unsigned context;
    bool released = false;
};
