// Typed texts made safe as data for the package's sources: XML text and Android string resources.
package zth.videotool;

final class AndroidTexts {
    private AndroidTexts() {
    }

    // Text for XML element content or a double-quoted attribute.
    static String xml(String text) {
        StringBuilder out = new StringBuilder(text.length());
        text.codePoints().forEach(c -> {
            switch (c) {
                case '&' -> out.append("&amp;");
                case '<' -> out.append("&lt;");
                case '>' -> out.append("&gt;");
                case '"' -> out.append("&quot;");
                case '\'' -> out.append("&apos;");
                default -> out.appendCodePoint(c);
            }
        });
        return out.toString();
    }

    // The content of a <string formatted="false"> element that the resource compiler reads back
    // as exactly `text`: its escape character, quotes and apostrophes escaped, a leading "@" or
    // "?" kept from naming a resource, blanks and control characters written as escapes so that
    // they are neither collapsed nor trimmed, and the whole escaped as XML.
    static String stringResource(String text) {
        StringBuilder out = new StringBuilder(text.length() + 8);
        for (int i = 0; i < text.length(); ++i) {
            char c = text.charAt(i);
            switch (c) {
                case '\\' -> out.append("\\\\");
                case '"' -> out.append("\\\"");
                case '\'' -> out.append("\\'");
                case '\n' -> out.append("\\n");
                case '\t' -> out.append("\\t");
                case '@', '?' -> out.append(i == 0 ? "\\" : "").append(c);
                default -> {
                    if (c == ' ' || c < 0x20 || c == 0x7f)
                        out.append(String.format("\\u%04x", (int) c));
                    else
                        out.append(c);
                }
            }
        }
        return xml(out.toString());
    }
}
