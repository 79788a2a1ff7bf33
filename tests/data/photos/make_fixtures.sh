#!/usr/bin/env bash
# Writes the photo fixtures of the photo tests into this folder.
# Run once after a change and commit the files it writes; the build does not run it.
# Needs ImageMagick's convert and python3. The real images are four
# quadrants, so a test sees orientation and colour: top left red, top right
# green, bottom left blue, bottom right white, 100 x 50 pixels. The damaged
# and oversized files are cut or patched from them, so each stays small.
set -euo pipefail
cd "$(dirname "$0")"

quadrants() {
    convert -size 50x25 xc:'#ff0000' -size 50x25 xc:'#00ff00' +append \
            \( -size 50x25 xc:'#0000ff' -size 50x25 xc:'#ffffff' +append \) -append "$@"
}
quadrants -strip PNG24:photo.png
quadrants -strip -quality 95 photo.jpg
quadrants -strip BMP3:photo.bmp
quadrants -strip photo.gif
quadrants -strip -depth 16 PNG48:photo16.png
quadrants -strip -depth 8 -compress lzw photo.tif

python3 - <<'PY'
import struct, zlib

def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)

png = open('photo.png', 'rb').read()
jpg = open('photo.jpg', 'rb').read()

# A PNG that says 20000 x 20000 pixels (one grey row of data is all it has).
ihdr = struct.pack('>IIBBBBB', 20000, 20000, 8, 0, 0, 0, 0)
idat = zlib.compress(b'\0' + b'\x80' * 20000)
open('huge.png', 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', ihdr) + chunk(b'IDAT', idat) + chunk(b'IEND', b''))

# The JPEG with its frame header patched to 9000 x 9000.
sof = jpg.index(b'\xff\xc0')
open('huge.jpg', 'wb').write(jpg[:sof + 5] + struct.pack('>HH', 9000, 9000) + jpg[sof + 9:])

# A BMP header for 10000 x 8193 pixels of 24 bits, without the pixels.
info = struct.pack('<IiiHHIIiiII', 40, 10000, 8193, 1, 24, 0, 0, 2835, 2835, 0, 0)
open('huge.bmp', 'wb').write(b'BM' + struct.pack('<IHHI', 14 + 40, 0, 0, 14 + 40) + info)

# A GIF whose only image is 9000 x 20 pixels on a logical screen of 20 x 20.
gif = (b'GIF89a' + struct.pack('<HHBBB', 20, 20, 0, 0, 0) +
       b'\x21\xf9\x04\x00\x00\x00\x00\x00' +
       b'\x2c' + struct.pack('<HHHHB', 0, 0, 9000, 20, 0) + b'\x02\x02\x44\x01\x00\x3b')
open('huge.gif', 'wb').write(gif)

# A PNG exactly at the limit: 8192 x 1 pixels.
ihdr = struct.pack('>IIBBBBB', 8192, 1, 8, 0, 0, 0, 0)
open('limit.png', 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', ihdr) +
                              chunk(b'IDAT', zlib.compress(b'\0' + b'\x40' * 8192)) + chunk(b'IEND', b''))

# Cut short in the middle of the pixel data.
open('truncated.png', 'wb').write(png[:len(png) * 2 // 3])
open('truncated.jpg', 'wb').write(jpg[:len(jpg) // 2])
open('truncated.bmp', 'wb').write(open('photo.bmp', 'rb').read()[:200])

# The PNG signature and header, then noise where the pixel data should be.
ihdr_end = 8 + 25
open('corrupt.png', 'wb').write(png[:ihdr_end] + chunk(b'IDAT', bytes(range(256)) * 4) + chunk(b'IEND', b''))

# A 32-bit BMP whose fourth byte is zero everywhere, as many programs write them: drawn opaque.
w, h = 4, 2
info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 32, 0, w * h * 4, 2835, 2835, 0, 0)
pixels = b''.join(reversed([bytes([0, 0, 255, 0]) * w, bytes([255, 0, 0, 0]) * w]))
open('noalpha32.bmp', 'wb').write(b'BM' + struct.pack('<IHHI', 54 + len(pixels), 0, 0, 54) + info + pixels)

open('not_an_image.txt', 'wb').write(b'These are the notes of a user, not a photo.\n')
PY
