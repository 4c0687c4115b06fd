/*
 * Turns RGBA pixels into PNG bytes and back by driving libpng with in-memory callbacks. The public
 * methods check their input, set up a state struct and hand it to an internal function that
 * returns false on failure, so the exception is thrown only after libpng has been left. That state
 * struct is both the I/O pointer and the error pointer, so the callbacks find the buffer and the
 * message slot in one place.
 */
#include "engine/platform/ImageConversion.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>

#include "engine/lang/Exception.h"

// libpng reports errors through longjmp; every function here that sets the jump point keeps only
// trivially destructible locals between setjmp and the libpng calls, and turns the jump into an
// exception after the libpng structures are gone.

namespace Engine {

namespace {

struct WriteState {
    std::vector<std::uint8_t>* output;
    char error[200];
};

void WriteBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* state = static_cast<WriteState*>(png_get_io_ptr(png));
    state->output->insert(state->output->end(), data, data + length);
}

void NoFlush(png_structp) {}

struct ReadState {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at;
    char error[200];
};

void ReadBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* state = static_cast<ReadState*>(png_get_io_ptr(png));
    // The subtraction cannot wrap, because the position grows only by lengths that passed this
    // check and so never exceeds the size. Adding the length to the position instead could
    // overflow.
    if (length > state->size - state->at) png_error(png, "the PNG data ends early");
    std::memcpy(data, state->data + state->at, length);
    state->at += length;
}

template <typename TState>
void StoreError(png_structp png, png_const_charp message) {
    auto* state = static_cast<TState*>(png_get_error_ptr(png));
    // Copied before the jump, because the message pointer need not outlive it. Up to 199
    // characters are kept, and strncpy does not terminate a text it cuts, hence the explicit null
    // after it.
    std::strncpy(state->error, message, sizeof(state->error) - 1);
    state->error[sizeof(state->error) - 1] = '\0';
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

/// Runs the encoding; false (message in state.error) when libpng failed.
bool Encode(const Image& image, WriteState& state) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, &StoreError<WriteState>, &IgnoreWarning);
    if (png == nullptr) {
        std::strcpy(state.error, "libpng could not start");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // Two cases end here: the info struct could not be created, or a libpng call further down
    // failed and StoreError jumped back, making setjmp return 1. Both must free the write struct.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &state, &WriteBytes, &NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    // Rows lie without padding, so row r starts at r x stride; for a width of 2 the stride is 8
    // and row 2 starts at byte 16.
    for (std::int32_t row = 0; row < image.height; ++row)
        png_write_row(png, const_cast<png_bytep>(image.rgba.data() + stride * static_cast<std::size_t>(row)));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

/// Runs the decoding into `image`; false (message in state.error) when libpng failed or refused.
bool Decode(ReadState& state, Image& image) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, &StoreError<ReadState>, &IgnoreWarning);
    if (png == nullptr) {
        std::strcpy(state.error, "libpng could not start");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &state, &ReadBytes);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    // Widening to 64 bits keeps the product from wrapping. An image of 8192 x 8192 has exactly
    // 67108864 pixels and passes, one of 8193 x 8192 is refused, and this happens before pixel
    // memory is reserved. The limit also makes both sides fit the signed fields of Image.
    if (static_cast<std::uint64_t>(width) * height > ImageConversion::MaximumPixels) png_error(png, "the image is too large");
    const int colour = png_get_color_type(png, info);
    // The transforms from here on bring the different colour layouts to four 8-bit channels. They
    // have to be requested before png_read_update_info, which applies them to the reported row
    // size.
    if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_expand_gray_1_2_4_to_8(png);
        png_set_gray_to_rgb(png);
    }
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    // Adds an opaque alpha byte only where a row has none; alpha from the file or from a tRNS
    // chunk is kept.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // Gives 7 for an interlaced image and 1 otherwise. Each pass visits all rows of the same
    // buffer, which must keep the pixels of the earlier passes.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // Rows are decoded straight into the vector at steps of width x 4, so a longer row would write
    // past its place.
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(width) * 4) png_error(png, "unexpected row layout");
    image.width = static_cast<std::int32_t>(width);
    image.height = static_cast<std::int32_t>(height);
    image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 row = 0; row < height; ++row)
            png_read_row(png, image.rgba.data() + static_cast<std::size_t>(row) * width * 4, nullptr);
    // Reads on to the closing chunk, so data cut off after the last row still fails.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

} // namespace

std::vector<std::uint8_t> ImageConversion::EncodeToPNG(const Image& image) {
    // Encode reads the rows straight from the vector, so the byte count must be exact: a 2 x 3
    // image needs 24 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        throw ArgumentException("The image's size does not match its pixels.", "image");
    std::vector<std::uint8_t> output;
    WriteState state{&output, {}};
    if (!Encode(image, state)) throw InvalidOperationException(std::string("The PNG could not be written: ") + state.error);
    return output;
}

Image ImageConversion::DecodePNG(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) throw FormatException("The data is not a PNG image.");
    // The position starts at 0, not 8, because libpng reads the signature again itself.
    ReadState state{bytes.data(), bytes.size(), 0, {}};
    Image image;
    if (!Decode(state, image)) throw FormatException(std::string("The PNG could not be read: ") + state.error);
    return image;
}

} // namespace Engine
