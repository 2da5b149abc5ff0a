// The floor the game's windowed frame is held against: a bare SDL2 + GL 3.3 core window that
// draws one triangle as fast as it can, no vsync, no pacing. Run it just before a profile run,
// on the same display and size:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/BareWindowFloor [SECONDS] [WxH]
// It prints the frames drawn, the median, p95 and p99 frame time and the peak memory.
#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <epoxy/gl.h>
#include <sys/resource.h>
#include <vector>

namespace {

// Opens a window and context, builds one shader program, then draws until the time is up or the
// window is closed. Each sample is the milliseconds between two returns from the swap. The samples
// are sorted once after the loop, because percentile() indexes into an ascending list. The vertex
// shader holds its own corners and picks them by gl_VertexID, so there is no vertex buffer.
const char* kVertex = R"(#version 330 core
const vec2 kCorners[3] = vec2[3](vec2(-0.6, -0.5), vec2(0.6, -0.5), vec2(0.0, 0.6));
void main() { gl_Position = vec4(kCorners[gl_VertexID], 0.0, 1.0); }
)";
const char* kFragment = R"(#version 330 core
out vec4 colour;
void main() { colour = vec4(0.85, 0.55, 0.2, 1.0); }
)";

GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Nearest rank: p, from 0 to 1, is scaled over the last index and rounded by adding 0.5 before the
// cast cuts off the fraction. With 10 samples, p = 0.95 gives 8.55 + 0.5 = 9.05, so index 9, the
// largest. An empty list gives 0.
double percentile(std::vector<double> sorted, double p) {
    if (sorted.empty()) return 0.0;
    std::size_t i = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(i, sorted.size() - 1)];
}

} // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    int width = 1280, height = 720;
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "The size %s is not WIDTHxHEIGHT.\n", argv[2]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "No display: %s\n", SDL_GetError());
        return 1;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          width, height, SDL_WINDOW_OPENGL);
    // A failed window leaves the context null too, so the one check below covers both failures.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "No GL 3.3 core context: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);

    GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, kVertex));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, kFragment));
    glLinkProgram(program);
    // A core profile refuses to draw without a bound vertex array object, even when the shader
    // reads no attributes.
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);

    using Clock = std::chrono::steady_clock;
    std::vector<double> frames;
    // Room reserved up front, so the first 100000 samples cause no reallocation inside a timed
    // frame.
    frames.reserve(100000);
    const auto start = Clock::now();
    auto last = start;
    bool open = true;
    // The limit is tested against the last swap, so a frame under way is finished. SECONDS that is
    // not a number reads as 0 and draws nothing.
    while (open && std::chrono::duration<double>(last - start).count() < seconds) {
        for (SDL_Event e; SDL_PollEvent(&e);)
            open = open && e.type != SDL_QUIT;
        glViewport(0, 0, width, height);
        glClearColor(0.45f, 0.6f, 0.8f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(program);
        glBindVertexArray(vao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        SDL_GL_SwapWindow(window);
        const auto now = Clock::now();
        frames.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    }
    std::sort(frames.begin(), frames.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("frames: %zu\n", frames.size());
    std::printf("frame ms: median %.3f, p95 %.3f, p99 %.3f, max %.3f\n", percentile(frames, 0.5),
                percentile(frames, 0.95), percentile(frames, 0.99),
                frames.empty() ? 0.0 : frames.back());
    // Linux gives ru_maxrss in kilobytes, hence one division by 1024.
    std::printf("peak RSS: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
