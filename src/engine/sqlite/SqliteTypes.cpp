/*
 * Maps field types to declared column types and back. The two functions must stay in step: a
 * spelling that declaredType() writes but fieldFromDeclaredType() does not know would come back as
 * Memo.
 */
#include "SqliteTypes.h"

#include <QRegularExpression>

namespace vorlix::engine::sqlite {

QString declaredType(const FieldDef& field) {
    switch (field.type) {
        case FieldType::String:
            return QStringLiteral("VARCHAR(%1)").arg(field.size);
        case FieldType::Smallint:
            return QStringLiteral("SMALLINT");
        case FieldType::Integer:
        case FieldType::AutoInc:
            return QStringLiteral("INTEGER");  // a rowid alias must be spelled exactly so
        case FieldType::Boolean:
            return QStringLiteral("BOOLEAN");
        case FieldType::Float:
            return QStringLiteral("FLOAT");
        case FieldType::Currency:
            return QStringLiteral("CURRENCY_REAL");
        case FieldType::Date:
            return QStringLiteral("DATE");
        case FieldType::Memo:
            return QStringLiteral("MEMOTEXT");
        case FieldType::Graphic:
            return QStringLiteral("GRAPHICBLOB");
    }
    // Reached only by a value outside the enumeration, since the switch covers its types.
    return {};
}

FieldDef fieldFromDeclaredType(const QString& name, const QString& declared, bool notNull, bool rowIdAlias) {
    static const QRegularExpression varchar(QStringLiteral("^VARCHAR\\((\\d+)\\)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Memo is the starting point, so MEMOTEXT needs no branch of its own and unknown types fall
    // back to it. Size stays 0 for everything but VARCHAR.
    FieldDef f{name, FieldType::Memo, 0, notNull};
    const QString t = declared.trimmed().toUpper();
    // "varchar(30)" gives String with size 30. The pattern is anchored and allows no inner space,
    // so "VARCHAR (30)" reads as Memo.
    if (const auto m = varchar.match(t); m.hasMatch()) {
        f.type = FieldType::String;
        f.size = m.captured(1).toInt();
    } else if (t == u"SMALLINT") {
        f.type = FieldType::Smallint;
    } else if (t == u"INTEGER") {
        // AutoInc and Integer share one spelling, so only the caller's flag can separate them.
        f.type = rowIdAlias ? FieldType::AutoInc : FieldType::Integer;
    } else if (t == u"BOOLEAN") {
        f.type = FieldType::Boolean;
    } else if (t == u"FLOAT") {
        f.type = FieldType::Float;
    } else if (t == u"CURRENCY_REAL" || t == u"CURRENCY") {
        // Plain CURRENCY is accepted on reading, though declaredType() writes only CURRENCY_REAL.
        f.type = FieldType::Currency;
    } else if (t == u"DATE") {
        f.type = FieldType::Date;
    } else if (t == u"GRAPHICBLOB") {
        f.type = FieldType::Graphic;
    }
    return f;
}

bool isTextType(FieldType type) {
    return type == FieldType::String || type == FieldType::Memo;
}

}  // namespace vorlix::engine::sqlite
