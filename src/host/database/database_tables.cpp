// Tables, blocks and header variables.
#include "host/database/database_state.h"
#include "host/database/dimension.h"

#include <tuple>

namespace drafter {
namespace {

// Only an asterisk and a single letter ask for a number: *U does, while *U5 is a name like any
// other.
bool AsksForAnonymousBlock(const QString& name)
{
    return name.size() == 2 && name[0] == u'*' && name[1].isLetter();
}

void RedrawDimensions(Database& database, const QString& style)
{
    for (const QString& block : database.Blocks().Names()) {
        // `Entities` returns a list of its own, so `Modify` may change the block's content during
        // the walk.
        for (const ObjectId id : database.Entities(block)) {
            const auto* dimension = database.FindShape<Dimension>(id);
            if (dimension && IsLinear(*dimension) &&
                dimension->style.ToString().compare(style, Qt::CaseInsensitive) == 0)
                database.Modify(id, [](Entity& entity) { entity.As<Dimension>()->block.clear(); });
        }
    }
}

} // namespace

// Adds a record or replaces the one of the same name, and notes how to take that back. Only a new
// record can be refused for its name; one already in the table may be replaced whatever it is
// called. While loading, any name but an empty one will do.
template <class Record>
bool Database::State::PutRecord(SymbolTable<Record>& table, Record record, bool nameIsValid)
{
    const QString name = record.name;
    std::optional<Record> old;
    if (const Record* present = table.Find(name))
        old = *present;
    // Files hold names that no user could give, such as those of attached drawings.
    if (!old && !nameIsValid && !(loading && !name.isEmpty()))
        return false;
    if (!loading) {
        // A new record keeps only the groups that it came with.
        FileData fresh;
        fresh.SetKept(record.file.Kept());
        // Outside loading, a replaced record hands its file data on to its successor, whatever the
        // caller passed in.
        record.file = old ? old->file : std::move(fresh);
    }
    // Has to come before the record is moved into the table.
    RegisterApplications(record.xdata);
    table.Put(std::move(record));
    ++definitionRevision;
    // The name was copied at the start because the record is gone by now. Undo puts the old record
    // back, or removes the name if there was none.
    Changed([&table, name, old] { old ? table.Put(*old) : table.Remove(name); });
    return true;
}

const SymbolTable<Layer>& Database::Layers() const
{
    return state_->layers;
}

const SymbolTable<Linetype>& Database::Linetypes() const
{
    return state_->linetypes;
}

const SymbolTable<TextStyle>& Database::TextStyles() const
{
    return state_->textStyles;
}

const SymbolTable<DimStyle>& Database::DimStyles() const
{
    return state_->dimStyles;
}

const SymbolTable<Application>& Database::Applications() const
{
    return state_->applications;
}

const SymbolTable<Block>& Database::Blocks() const
{
    return state_->blocks;
}

const SymbolTable<NamedDictionary>& Database::NamedDictionaries() const
{
    return state_->namedDictionaries;
}

bool Database::Put(Layer layer)
{
    // An unknown linetype falls back to the continuous one. While loading, the name stays as read,
    // whether or not the table holds its linetype yet.
    if (!state_->loading && !Linetypes().Has(layer.linetype))
        layer.linetype = kContinuous;
    return state_->PutRecord(state_->layers, layer, IsValidSymbolName(layer.name));
}

bool Database::Put(Linetype linetype)
{
    return state_->PutRecord(state_->linetypes, linetype, IsValidSymbolName(linetype.name));
}

bool Database::Put(TextStyle style)
{
    return state_->PutRecord(state_->textStyles, style, IsValidSymbolName(style.name));
}

bool Database::Put(DimStyle style)
{
    const DimStyle* old = DimStyles().Find(style.name);
    if (state_->loading)
        return state_->PutRecord(state_->dimStyles, style, true);
    // Checked before the arrow block is provided, so that a refused style leaves no such block
    // behind. That is also why `PutRecord` is told below that the name is valid.
    if (!old && !IsValidSymbolName(style.name))
        return false;
    style.arrowBlock = ProvideArrowBlock(*this, style.arrowBlock);
    if (!TextStyles().Has(style.textStyle))
        style.textStyle = kStandardStyle;
    // The parts of a style that decide whether its dimensions are redrawn; a change to anything
    // else leaves them as they are.
    const auto look = [](const DimStyle& s) {
        return std::tie(s.variables, s.arrowBlock, s.textStyle, s.postfix);
    };
    // Worked out before the record is put, since `old` points into the table and would no longer
    // show the former style afterwards.
    const bool redraw = old && look(*old) != look(style);
    state_->PutRecord(state_->dimStyles, style, true);
    // Comes after the record is put, so that the dimensions are redrawn from the new style.
    if (redraw)
        RedrawDimensions(*this, style.name);
    return true;
}

bool Database::Put(Application application)
{
    return state_->PutRecord(state_->applications, application, IsValidSymbolName(application.name));
}

bool Database::Put(Block block)
{
    const QString name = block.name;
    // A leading asterisk is left out of the check: for *U5 the name tested is U5, for Door it is
    // the whole of Door.
    if (!state_->PutRecord(state_->blocks, std::move(block),
                           IsValidSymbolName(name.mid(name.startsWith(u'*')))))
        return false;
    // The base point may have moved, now and again on undo.
    const auto invalidate = [&state = *state_, &content = state_->Content(name)] {
        for (const EntityNumber reference : content.references)
            state.Invalidate(reference);
    };
    invalidate();
    // The key in `contents` stays in upper case; the name inside follows the spelling in the
    // table.
    state_->Content(name).name = Blocks().Find(name)->name;
    state_->Changed(invalidate);
    return true;
}

// A new dictionary may take neither the name under which drawings keep their groups nor one that
// the preserved root already uses. `PutRecord` waives this while loading, and for a dictionary
// that is in the table already.
bool Database::Put(NamedDictionary dictionary)
{
    const bool valid = !dictionary.name.isEmpty() &&
                       dictionary.name.compare(u"ACAD_GROUP", Qt::CaseInsensitive) != 0 &&
                       !state_->preserved.root.Find(dictionary.name);
    return state_->PutRecord(state_->namedDictionaries, std::move(dictionary), valid);
}

const Viewport& Database::ActiveViewport() const
{
    return state_->viewport;
}

// Does not go through `Changed`, so it is not undone, does not raise the revision and is not told
// to observers.
void Database::SetActiveViewport(Viewport viewport)
{
    viewport.name = kActiveViewport;
    state_->viewport = std::move(viewport);
}

void Database::State::ReserveBlocks(std::size_t count)
{
    contents.reserve(contents.size() + count);
    contentsByNumber.reserve(contentsByNumber.size() + count);
    blocks.Reserve(blocks.size() + count);
}

BlockContent& Database::State::Content(const QString& block)
{
    if (model && block == kModelSpace)
        return *model;
    // A content, once made, lives as long as the database.
    if (loading && lastContent.content && lastContent.name == block)
        return *lastContent.content;
    // The names are kept in upper case, as most are asked for.
    auto found = contents.find(block);
    // A name not found as spelled is tried in upper case: Door misses, then DOOR is found or made.
    // As `try_emplace` returns an entry that is already there, two spellings never get two
    // contents.
    if (found == contents.end()) {
        bool made = false;
        std::tie(found, made) = contents.try_emplace(block.toUpper());
        if (made) {
            // The number is the place that the next line fills in `contentsByNumber`. `OwnerOf`
            // relies on the two agreeing.
            found->second.number = static_cast<std::uint32_t>(contentsByNumber.size());
            contentsByNumber.push_back(&found->second);
        }
    }
    if (loading)
        lastContent = {block, &found->second};
    return found->second;
}

// Keeps blocks from containing themselves, directly or through others. It climbs from `owner` to
// every content that shows it and refuses if the wanted block is among them. If A is shown in B,
// adding a reference to B into A finds the holders A and B, and B is refused. A block placed in
// itself is refused too, as the search starts with `owner`.
bool Database::State::MayRefer(const Entity& entity, const BlockContent& owner)
{
    const Block* block = blocks.Find(entity.ReferencedBlock());
    // Without such a block an insert would have nothing to show, but other entities can do without
    // one.
    if (!block)
        return !entity.As<Insert>();
    if (block->IsLayout())
        return false;
    const BlockContent* wanted = &Content(block->name);
    std::vector<const BlockContent*> pending{&owner};
    std::unordered_set<const BlockContent*> holders{&owner};
    while (!pending.empty()) {
        const BlockContent* holder = pending.back();
        pending.pop_back();
        for (const EntityNumber reference : holder->references) {
            const BlockContent* owner = &OwnerOf(entitySlots[reference]);
            // Each holder is followed up once, even when many references lead to it.
            if (holders.insert(owner).second)
                pending.push_back(owner);
        }
    }
    return !holders.contains(wanted);
}

// Returns the name that the block was given, which for an anonymous one differs from the name
// asked for, or an empty string if the name is invalid or taken. Asking for *u with the last
// number at 6 gives *U7, or the next one free. All letters share one counter.
QString Database::AddBlock(const QString& name, const UcPoint& basePoint, std::vector<Entity> entities)
{
    Block block{{name}, basePoint};
    if (AsksForAnonymousBlock(name)) {
        const QString prefix = name.toUpper();
        do
            block.name = prefix + QString::number(++state_->lastBlockNumber);
        while (Blocks().Has(block.name));
    } else if (!IsValidSymbolName(name) || Blocks().Has(name)) {
        return {};
    }
    // The block must be in its table before the entities come, as there is no content to join for
    // a block that does not exist.
    Put(block);
    for (Entity& entity : entities)
        Append(std::move(entity), block.name);
    return block.name;
}

int Database::ReferenceCount(const QString& block) const
{
    return Blocks().Has(block) ? static_cast<int>(state_->Content(block).references.size()) : 0;
}

ObjectIds Database::ReferencesTo(const QString& block) const
{
    const auto& references = state_->Content(block).references;
    std::vector<EntityNumber> numbers(references.begin(), references.end());
    // Sorted by entity number, so that the result does not depend on how the set is arranged.
    std::ranges::sort(numbers);
    return state_->IdsOf(numbers);
}

// Refuses layouts, blocks that are still shown, and blocks that a dimension style uses as its
// arrow.
bool Database::PurgeBlock(const QString& block)
{
    const Block* found = Blocks().Find(block);
    const auto isArrow = [&](const DimStyle& style) {
        return style.arrowBlock.compare(block, Qt::CaseInsensitive) == 0;
    };
    if (!found || found->IsLayout() || ReferenceCount(block) > 0 || std::ranges::any_of(DimStyles(), isArrow))
        return false;
    // A copy, since `found` points at the record that is about to be removed.
    const Block old = *found;
    State& state = *state_;
    // The entities go first, because `Entities` returns nothing once the block has left its table.
    for (const ObjectId id : Entities(old.name))
        state.EraseEntity(State::NumberOf(id));
    state.blocks.Remove(old.name);
    ++state.definitionRevision;
    state.Changed([&state, old] { state.blocks.Put(old); });
    return true;
}

const Tag* Database::Variable(const QString& name) const
{
    const auto& header = state_->preserved.header;
    const auto found = std::ranges::find(header, name, &NamedTags::name);
    return found == header.end() || found->tags.empty() ? nullptr : &found->tags.front();
}

void Database::SetVariable(const QString& name, Tag value)
{
    auto& header = state_->preserved.header;
    // A place rather than an iterator, as `push_back` may move the entries, and undo needs to find
    // the entry later.
    const auto index = std::ranges::find(header, name, &NamedTags::name) - header.begin();
    if (index == std::ssize(header))
        header.push_back({name, {}});
    // Setting the same value again leaves no step to undo. A new entry has no tags yet, so it
    // never ends here.
    if (header[index].tags == Tags{value})
        return;
    const Tags old = std::exchange(header[index].tags, {std::move(value)});
    ++state_->definitionRevision;
    // Undoing the first setting of a variable leaves its entry without tags, which `Variable`
    // reports as null.
    state_->Changed([&header, index, old] { header[index].tags = old; });
}

// The header may name a layer or linetype that the tables do not hold; the default then stays, as
// it does for any variable that is not set.
Properties Database::CurrentProperties() const
{
    Properties properties;
    if (const Tag* layer = Variable(u"CLAYER"_s); layer && Layers().Has(layer->Text()))
        properties.layer = layer->Text();
    if (const Tag* linetype = Variable(u"CELTYPE"_s); linetype && Linetypes().Has(linetype->Text()))
        properties.linetype = linetype->Text();
    if (const Tag* color = Variable(u"CECOLOR"_s))
        properties.color = static_cast<int>(color->Integer());
    if (const Tag* scale = Variable(u"CELTSCALE"_s))
        properties.linetypeScale = scale->Real();
    if (const Tag* lineweight = Variable(u"CELWEIGHT"_s))
        properties.lineweight = static_cast<int>(lineweight->Integer());
    return properties;
}

} // namespace drafter
