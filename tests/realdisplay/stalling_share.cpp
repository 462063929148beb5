// A file system of one file, Drop.wav, with the bytes of a given file, whose
// reads stall while a given flag file exists: a share whose server stops
// answering, and answers again. Runs in the foreground until it is ended.
// Usage: stalling_share SOURCE_FILE STALL_FLAG MOUNT_POINT
#define FUSE_USE_VERSION 35
#include <fuse.h>

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

const char kFileName[] = "/Drop.wav";

std::vector<char> content;
std::string stallFlag;

bool stalled()
{
    struct stat status {};
    return ::stat(stallFlag.c_str(), &status) == 0;
}

int getattr(const char* path, struct stat* status, fuse_file_info*)
{
    *status = {};
    if (std::strcmp(path, "/") == 0) {
        status->st_mode = S_IFDIR | 0755;
        status->st_nlink = 2;
        return 0;
    }
    if (std::strcmp(path, kFileName) != 0)
        return -ENOENT;
    status->st_mode = S_IFREG | 0444;
    status->st_nlink = 1;
    status->st_size = off_t(content.size());
    return 0;
}

int readdir(const char* path, void* entries, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags)
{
    if (std::strcmp(path, "/") != 0)
        return -ENOENT;
    fill(entries, ".", nullptr, 0, fuse_fill_dir_flags(0));
    fill(entries, "..", nullptr, 0, fuse_fill_dir_flags(0));
    fill(entries, kFileName + 1, nullptr, 0, fuse_fill_dir_flags(0));
    return 0;
}

int open(const char* path, fuse_file_info* file)
{
    if (std::strcmp(path, kFileName) != 0)
        return -ENOENT;
    // Every read comes here, none from the page cache, as from a share.
    file->direct_io = 1;
    return 0;
}

int read(const char*, char* buffer, size_t size, off_t offset, fuse_file_info*)
{
    while (stalled())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (offset >= off_t(content.size()))
        return 0;
    const size_t count = std::min(size, content.size() - size_t(offset));
    std::memcpy(buffer, content.data() + offset, count);
    return int(count);
}

}

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "Usage: %s SOURCE_FILE STALL_FLAG MOUNT_POINT\n", argv[0]);
        return 2;
    }
    std::ifstream source(argv[1], std::ios::binary);
    content.assign(std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>());
    stallFlag = argv[2];
    fuse_operations operations{};
    operations.getattr = getattr;
    operations.readdir = readdir;
    operations.open = open;
    operations.read = read;
    // In the foreground, with a bound on its threads that libfuse 3.14
    // otherwise complains of not having.
    char* fuseArguments[] = {
        argv[0], const_cast<char*>("-f"), const_cast<char*>("-o"), const_cast<char*>("max_threads=8"), argv[3],
        nullptr};
    return fuse_main(5, fuseArguments, &operations, nullptr);
}
