/*
 * Creates and removes a test's folder and moves whole files in and out in binary mode, so newlines
 * stay as they are.
 */
#include "tests/support/temp_dir.h"

#include <fstream>
#include <iterator>
#include <random>

namespace zorvane::testing {

TempDir::TempDir()
{
    std::random_device seed;
    const auto base = std::filesystem::temp_directory_path();
    // create_directory is false for a folder that already exists, and another number is drawn.
    do
        path_ = base / ("zorvane-test-" + std::to_string(seed()));
    while (!std::filesystem::create_directory(path_));
}

TempDir::~TempDir()
{
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

} // namespace zorvane::testing
