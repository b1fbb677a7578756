"""Produces every generated file of the data set as (path under data/, text)."""

from . import placements, writer
from .facilities import check_complete
from .schema import TABLE_ORDER, document_name
from .tables import build_tables
from .terms import Terms


def tables_only():
    return build_tables(Terms())


def generate():
    check_complete()
    terms = Terms()
    tables = build_tables(terms)
    files = {}
    for table in TABLE_ORDER:
        files[f"Data/{document_name(table)}.json"] = writer.table_text(table, tables[table])
    placement_document = placements.placement_document(tables["TbFacilites"])
    files["FacilityModelInfoJson.json"] = writer.object_text(placement_document)
    from . import scene
    for relative, value in scene.build_scene_files(tables["TbFacilites"], placement_document).items():
        files[relative] = writer.object_text(value)
    try:
        from . import assets
    except ImportError:
        assets = None
    if assets is not None:
        for relative, value in assets.build_assets(terms, tables).items():
            files[relative] = writer.object_text(value)
    from . import season_pages
    files.update({relative: writer.object_text(value) for relative, value in season_pages.build_files().items()})
    from . import room_pages
    files.update({path: writer.object_text(tree) for path, tree in room_pages.build(terms).items()})
    from . import ad_buttons
    for relative, value in ad_buttons.files(terms).items():
        files[relative] = writer.object_text(value)
    from . import fixed_terms
    fixed_terms.register(terms)
    from . import terms_seasonpass
    terms_seasonpass.register(terms)
    from . import task_pages
    task_pages.register_terms(terms)
    files.update({relative: writer.object_text(value) for relative, value in task_pages.build_task_pages().items()})
    from . import terms_build
    terms_build.register(terms)
    from . import terms_upgrade, ui_upgrade
    terms_upgrade.register(terms)
    files.update({relative: writer.object_text(value) for relative, value in ui_upgrade.build().items()})
    from . import shop_pages
    shop_pages.register_terms(terms)
    for relative, page in shop_pages.build_shop_pages().items():
        files[relative] = writer.object_text(page)
    from . import daily_pages, terms_daily
    terms_daily.register(terms)
    files.update({relative: writer.object_text(value) for relative, value in daily_pages.build_files().items()})
    from . import main_page, terms_main_page
    terms_main_page.register(terms)
    files.update({relative: writer.object_text(value) for relative, value in main_page.files().items()})
    from . import movie_pages, terms_movies
    terms_movies.register(terms)
    files.update({relative: writer.object_text(value) for relative, value in movie_pages.build().items()})
    from . import boost_pages, terms_boost
    terms_boost.register(terms)
    files.update({relative: writer.object_text(value) for relative, value in boost_pages.build().items()})
    from . import collect_pages, terms_collect
    terms_collect.register(terms)
    files.update({relative: writer.object_text(value) for relative, value in collect_pages.build_files().items()})
    from . import offer_pages
    offer_pages.register_terms(terms)
    files.update({relative: writer.object_text(value) for relative, value in offer_pages.build().items()})
    from . import settings_pages
    files.update({relative: writer.object_text(value) for relative, value in settings_pages.build(terms).items()})
    from . import terms_tutorial, tutorial_pages
    terms_tutorial.register(terms)
    tutorial_pages.build(files)
    files["Loc/Terms.csv"] = writer.terms_text(terms)
    return files


def write_all(root, files):
    for relative, text in sorted(files.items()):
        writer.write_file(root, relative, text)
