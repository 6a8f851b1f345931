// Table definitions: lookups by name, the builder helpers and the JSON form
// kept in each database's catalogue.
#include "TableDef.h"

#include "platform/Gettext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vorlix::engine {

namespace {

// Also the words of a refused value's message, hence marked for the catalogue.
constexpr const char* kTypeNames[] = {N_("String"),  N_("Smallint"), N_("Integer"),  N_("AutoInc"),
                                      N_("Boolean"), N_("Float"),    N_("Currency"), N_("Date"),
                                      N_("Memo"),    N_("Graphic")};

// The keys written here are the ones indexFromJson() reads, so a key renamed on one side only
// would silently come back as its default.
QJsonObject indexToJson(const IndexDef& ix) {
    QJsonArray descending;
    // An index without flags gives an empty array, which reads back as an empty vector: the
    // definition still compares equal after a round trip.
    for (bool d : ix.descendingFields)
        descending.append(d);
    return QJsonObject{
        {"name", ix.name},     {"fields", QJsonArray::fromStringList(ix.fields)}, {"primary", ix.primary},
        {"unique", ix.unique}, {"caseInsensitive", ix.caseInsensitive},           {"descending", descending}};
}

// A missing key raises no error: it reads as an empty string, false or an empty list.
IndexDef indexFromJson(const QJsonObject& o) {
    IndexDef ix;
    ix.name = o["name"].toString();
    for (const auto& f : o["fields"].toArray())
        ix.fields << f.toString();
    ix.primary = o["primary"].toBool();
    ix.unique = o["unique"].toBool();
    ix.caseInsensitive = o["caseInsensitive"].toBool();
    for (const auto& d : o["descending"].toArray())
        ix.descendingFields.push_back(d.toBool());
    return ix;
}

}  // namespace

// The position in kTypeNames is the enum value, so both lists must keep the same order: "currency"
// matches entry 6, which is FieldType::Currency.
std::optional<FieldType> fieldTypeFromName(const QString& name) {
    for (int i = 0; i < int(std::size(kTypeNames)); ++i)
        if (name.compare(kTypeNames[i], Qt::CaseInsensitive) == 0)
            return FieldType(i);
    return std::nullopt;
}

// Indexes the array unchecked: a new FieldType needs its entry in kTypeNames at the same position.
QString fieldTypeName(FieldType t) {
    return kTypeNames[int(t)];
}

// The pointer leads into the fields vector, so adding a field with str() or add() may leave it
// dangling.
const FieldDef* TableDef::field(const QString& n) const {
    const int i = fieldIndex(n);
    return i < 0 ? nullptr : &fields[i];
}

int TableDef::fieldIndex(const QString& n) const {
    // Names of another length never compare equal: most fields are passed over without a comparison.
    for (int i = 0; i < int(fields.size()); ++i)
        if (fields[i].name.size() == n.size() && fields[i].name.compare(n, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const IndexDef* TableDef::index(const QString& n) const {
    if (n.isEmpty())
        return primaryIndex();
    // The primary index is passed over here even if it carries a name; only an empty name reaches
    // it.
    for (const auto& ix : indexes)
        if (!ix.primary && ix.name.compare(n, Qt::CaseInsensitive) == 0)
            return &ix;
    return nullptr;
}

const IndexDef* TableDef::primaryIndex() const {
    for (const auto& ix : indexes)
        if (ix.primary)
            return &ix;
    return nullptr;
}

TableDef& TableDef::str(const QString& n, int size, bool required) {
    fields.push_back(FieldDef{n, FieldType::String, size, required});
    return *this;
}

TableDef& TableDef::add(const QString& n, FieldType t, bool required) {
    fields.push_back(FieldDef{n, t, 0, required});
    return *this;
}

// Inserted at the front, so the primary index comes first even when idx() was called before. The
// insertion invalidates pointers obtained from index().
TableDef& TableDef::primary(const QStringList& keyFields) {
    IndexDef ix;
    ix.fields = keyFields;
    ix.primary = true;
    ix.unique = true;
    indexes.insert(indexes.begin(), ix);
    return *this;
}

// Flags pair with keyFields by position and may be fewer: {false, true} over three fields makes
// only the second descending.
TableDef& TableDef::idx(const QString& n, const QStringList& keyFields, bool unique, bool caseInsensitive,
                        std::vector<bool> descending) {
    indexes.push_back(IndexDef{n, keyFields, false, unique, caseInsensitive, std::move(descending)});
    return *this;
}

// Types are stored by name, not by enum number, so fromJson() depends on the spellings in
// kTypeNames.
QString TableDef::toJson() const {
    QJsonArray fieldArray;
    for (const auto& f : fields)
        fieldArray.append(QJsonObject{
            {"name", f.name}, {"type", fieldTypeName(f.type)}, {"size", f.size}, {"required", f.required}});
    QJsonArray indexArray;
    for (const auto& ix : indexes)
        indexArray.append(indexToJson(ix));
    const QJsonObject root{{"name", name}, {"fields", fieldArray}, {"indexes", indexArray}};
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

std::optional<TableDef> TableDef::fromJson(const QString& json) {
    const auto doc = QJsonDocument::fromJson(json.toUtf8());
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject root = doc.object();
    TableDef def;
    def.name = root["name"].toString();
    for (const auto& v : root["fields"].toArray()) {
        const QJsonObject o = v.toObject();
        const auto type = fieldTypeFromName(o["type"].toString());
        // One unknown or missing type name rejects the whole definition, rather than letting the
        // field pass as a String, the default type.
        if (!type)
            return std::nullopt;
        def.fields.push_back(
            FieldDef{o["name"].toString(), *type, o["size"].toInt(), o["required"].toBool()});
    }
    for (const auto& v : root["indexes"].toArray())
        def.indexes.push_back(indexFromJson(v.toObject()));
    return def;
}

// Outer spaces go first, so that " customer.dat " still ends in the extension and gives
// "customer". Only one extension is removed, and the case of the rest is kept.
QString normaliseTableName(const QString& name) {
    QString n = name.trimmed();
    if (n.endsWith(".DAT", Qt::CaseInsensitive))
        n.chop(4);
    return n;
}

}  // namespace vorlix::engine
