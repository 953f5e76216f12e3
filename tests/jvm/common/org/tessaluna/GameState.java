// The game's state dump as the test host reads it: the scene, record fields, host calls, and
// the nodes of the root layers found by name and tag.
package org.tessaluna;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;

final class GameState {
    private final Map<String, Object> dump;

    @SuppressWarnings("unchecked")
    GameState(String json) {
        dump = json == null ? Map.of() : (Map<String, Object>) Json.parse(json);
    }

    int scene() {
        Object scene = dump.get("scene");
        return scene == null ? -1 : ((Double) scene).intValue();
    }

    @SuppressWarnings("unchecked")
    String data(String field) {
        Object data = dump.get("data");
        return data == null ? "" : String.valueOf(((Map<String, Object>) data).get(field));
    }

    @SuppressWarnings("unchecked")
    List<Object> hostCalls() {
        Object calls = dump.get("hostCalls");
        return calls == null ? List.of() : (List<Object>) calls;
    }

    /** Every node named `name` (and tagged `tag`, unless it is null), in drawing order. */
    @SuppressWarnings("unchecked")
    List<Map<String, Object>> nodes(String name, Integer tag) {
        List<Map<String, Object>> out = new ArrayList<>();
        Object layers = dump.get("layers");
        if (layers != null) {
            for (Object root : ((Map<String, Object>) layers).values()) collect((Map<String, Object>) root, name, tag, out);
        }
        return out;
    }

    @SuppressWarnings("unchecked")
    private static void collect(Map<String, Object> node, String name, Integer tag, List<Map<String, Object>> out) {
        if (name.equals(node.get("name")) && (tag == null || tag == ((Double) node.get("tag")).intValue())) out.add(node);
        for (Object child : (List<Object>) node.get("children")) collect((Map<String, Object>) child, name, tag, out);
    }

    /** The child of a node with that name, or null. */
    @SuppressWarnings("unchecked")
    static Map<String, Object> child(Map<String, Object> node, String name) {
        if (node == null) return null;
        for (Object c : (List<Object>) node.get("children")) {
            Map<String, Object> m = (Map<String, Object>) c;
            if (name.equals(m.get("name"))) return m;
        }
        return null;
    }

    /** The picture a lock badge shows ("lock_ad.png", "lock_coin.png"), or "" without a badge. */
    static String badgeOf(Map<String, Object> item) {
        Map<String, Object> symbol = child(child(item, "lock_ad_buy"), "lock");
        return symbol == null ? "" : String.valueOf(symbol.get("texture"));
    }

    /** The centre of a node's on-screen box in window pixels from the top-left. */
    @SuppressWarnings("unchecked")
    static float[] centreInWindow(Map<String, Object> node, int windowHeight) {
        List<Object> box = (List<Object>) node.get("bbox");
        float x = ((Double) box.get(0)).floatValue() + ((Double) box.get(2)).floatValue() / 2;
        float y = ((Double) box.get(1)).floatValue() + ((Double) box.get(3)).floatValue() / 2;
        return new float[] {x, windowHeight - y};
    }
}
