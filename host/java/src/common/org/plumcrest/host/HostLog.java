// The host log: one JSON object per line in DATA/host.jsonl for every static call the
// library makes, with the game time, the class, the method and the arguments in order.
package org.plumcrest.host;

import java.io.IOException;
import java.io.OutputStreamWriter;
import java.io.Writer;
import java.math.BigDecimal;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;

public final class HostLog {
    public static final String FILE_NAME = "host.jsonl";
    // Stands in for a secret in the log, which never holds the value itself.
    public static final String MASKED_TOKEN = "<token>";
    public static final String MASKED_EMAIL = "<email>";

    private static final double MILLISECONDS_PER_SECOND = 1000.0;

    private Writer writer;

    // Appends to DATA/host.jsonl, creating the folder; without a data folder nothing is
    // written. A failure to open is reported once and the host runs on without a log.
    public void open(String dataDir) {
        close();
        if (dataDir == null || dataDir.isEmpty()) return;
        try {
            Path folder = Path.of(dataDir);
            Files.createDirectories(folder);
            writer = new OutputStreamWriter(Files.newOutputStream(folder.resolve(FILE_NAME),
                    StandardOpenOption.CREATE, StandardOpenOption.APPEND), StandardCharsets.UTF_8);
        } catch (IOException | RuntimeException e) {
            System.err.println("host: cannot open the host log in " + dataDir + ": " + e);
            writer = null;
        }
    }

    public void close() {
        if (writer == null) return;
        try {
            writer.close();
        } catch (IOException e) {
            System.err.println("host: closing the host log failed: " + e);
        }
        writer = null;
    }

    // Arguments: String (or null) and Number; anything else is written as its text.
    public void call(double gameSeconds, String className, String method, Object... arguments) {
        write(line(gameSeconds, className, method, arguments, false, null));
    }

    // A call whose result is worth reading in the log (a query); secrets arrive masked.
    public void query(double gameSeconds, String className, String method, Object result,
            Object... arguments) {
        write(line(gameSeconds, className, method, arguments, true, result));
    }

    static String line(double gameSeconds, String className, String method, Object[] arguments,
            boolean withResult, Object result) {
        StringBuilder json = new StringBuilder(96);
        json.append("{\"t\":").append(seconds(gameSeconds));
        json.append(",\"class\":");
        appendValue(json, className);
        json.append(",\"method\":");
        appendValue(json, method);
        json.append(",\"args\":[");
        for (int i = 0; i < arguments.length; i++) {
            if (i > 0) json.append(',');
            appendValue(json, arguments[i]);
        }
        json.append(']');
        if (withResult) {
            json.append(",\"result\":");
            appendValue(json, result);
        }
        return json.append('}').toString();
    }

    // Milliseconds are enough to order the calls; trailing zeros go ("12.5", "0").
    static String seconds(double gameSeconds) {
        double rounded = Math.round(gameSeconds * MILLISECONDS_PER_SECOND) / MILLISECONDS_PER_SECOND;
        return BigDecimal.valueOf(rounded).stripTrailingZeros().toPlainString();
    }

    static void appendValue(StringBuilder json, Object value) {
        if (value == null) {
            json.append("null");
        } else if (value instanceof Number || value instanceof Boolean) {
            json.append(value);
        } else {
            appendString(json, value.toString());
        }
    }

    static void appendString(StringBuilder json, String text) {
        json.append('"');
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            switch (c) {
                case '"': json.append("\\\""); break;
                case '\\': json.append("\\\\"); break;
                case '\n': json.append("\\n"); break;
                case '\r': json.append("\\r"); break;
                case '\t': json.append("\\t"); break;
                default:
                    if (c < 0x20) {
                        json.append(String.format("\\u%04x", (int) c));
                    } else {
                        json.append(c);
                    }
            }
        }
        json.append('"');
    }

    private void write(String line) {
        if (writer == null) return;
        try {
            writer.write(line);
            writer.write('\n');
            // Each line is complete on disk at once, so a run that is killed keeps its log.
            writer.flush();
        } catch (IOException e) {
            System.err.println("host: writing the host log failed: " + e);
        }
    }
}
