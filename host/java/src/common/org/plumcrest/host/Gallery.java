// Saves the frame on screen into the gallery folder as
// plumcrest-YYYYmmdd-HHMMSS-N.png, asking the library for the capture as an Android
// host would capture its view.
package org.plumcrest.host;

import java.io.IOException;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.LocalDateTime;
import java.time.format.DateTimeFormatter;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

public final class Gallery {
    public static final String DEFAULT_PREFIX = "plumcrest";
    private static final DateTimeFormatter STAMP = DateTimeFormatter.ofPattern("yyyyMMdd-HHmmss");

    // What save() names a picture: the prefix, the stamp and N (the prefix is quoted in).
    private static final String SAVED_NAME_TAIL = "-(\\d{8}-\\d{6})-(\\d{1,9})\\.png";

    private static int savedCount; // N: the pictures saved in this run, from 1

    private Gallery() {}

    // The picture's name only supplies the prefix; anything but letters, digits, '-' and
    // '_' is dropped so that it can never lead out of the gallery folder.
    static String prefixFor(String name) {
        String prefix = name == null ? "" : name.replaceAll("[^A-Za-z0-9_-]", "");
        return prefix.isEmpty() ? DEFAULT_PREFIX : prefix;
    }

    // Queued: the capture reaches the library on the main thread at the next tick.
    public static void requestSave(String name) {
        DesktopHost.get().postNextFrame(new SaveAtNextTick(name));
    }

    // A class of its own rather than a lambda, so the warm-up can load it ahead.
    private static final class SaveAtNextTick implements Runnable {
        private final String name;

        SaveAtNextTick(String name) {
            this.name = name;
        }

        @Override
        public void run() {
            save(name);
        }
    }

    // Loads and runs once, on a thread of its own while the game starts, what the first
    // photo needs: this class, the time zone data and the date format, the name filter and
    // the file system's classes.
    // Left to the photo's own frame, a cold VM spends some 50 ms there.
    static void warmUpInBackground() {
        Thread warmUp = new Thread(new WarmUp(), "gallery-warm-up");
        warmUp.setDaemon(true);
        warmUp.start();
    }

    private static final class WarmUp implements Runnable {
        @Override
        public void run() {
            try {
                LocalDateTime.now().format(STAMP);
                prefixFor("warm-up");
                Files.exists(Path.of(".").resolve(prefixFor("") + ".png"));
                new SaveAtNextTick("").getClass();
            } catch (RuntimeException e) {
                // Only a head start: the photo does the same work again in its frame.
            }
        }
    }

    // The pictures save() has written under this name, newest first: by the stamp, then by
    // N within one second. Only names save() gives count, so nothing else in the folder (a
    // half-written temporary file, another app's picture) is offered to the game.
    public static List<String> savedPictures(String name) {
        List<String> paths = new ArrayList<>();
        String folder = DesktopHost.get().galleryDir();
        if (folder.isEmpty() || !Files.isDirectory(Path.of(folder))) return paths;
        Pattern saved = Pattern.compile(Pattern.quote(prefixFor(name)) + SAVED_NAME_TAIL);
        List<Matcher> found = new ArrayList<>();
        try (DirectoryStream<Path> entries = Files.newDirectoryStream(Path.of(folder))) {
            for (Path entry : entries) {
                Matcher match = saved.matcher(entry.getFileName().toString());
                if (match.matches() && Files.isRegularFile(entry)) found.add(match);
            }
        } catch (IOException | RuntimeException e) {
            System.err.println("host: cannot list the gallery " + folder + ": " + e);
            return paths;
        }
        found.sort(Comparator.comparing((Matcher m) -> m.group(1))
                .thenComparingInt(m -> Integer.parseInt(m.group(2))).reversed());
        for (Matcher match : found) paths.add(Path.of(folder).resolve(match.group()).toString());
        return paths;
    }

    // The library has written (or failed to write) a picture it captured for save().
    public static void pictureSaved(String path, boolean saved) {
        if (!saved) System.err.println("host: the picture " + path + " could not be written");
    }

    static synchronized void save(String name) {
        String folder = DesktopHost.get().galleryDir();
        if (folder.isEmpty()) {
            System.err.println("host: no gallery folder; the picture is not saved");
            return;
        }
        try {
            Path gallery = Path.of(folder);
            Files.createDirectories(gallery);
            String stamp = LocalDateTime.now().format(STAMP);
            Path file;
            do {
                savedCount++;
                file = gallery.resolve(prefixFor(name) + "-" + stamp + "-" + savedCount + ".png");
            } while (Files.exists(file));
            if (!org.plumcrest.engine.EngineActivity.captureFrameToPng(file.toString())) {
                System.err.println("host: the library could not capture the frame for " + file);
            }
            // The file itself is written in the background: pictureSaved reports it.
        } catch (IOException | RuntimeException e) {
            System.err.println("host: saving the picture failed: " + e);
        }
    }
}
